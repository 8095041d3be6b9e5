/*
 * Exercises menus built from template text and tool bars laid along a window's edge, looking at
 * them both through the platform calls and through the Qt objects beneath. The fixture draws a
 * small bitmap and installs a resource table that holds only this image, so that tool bar pictures
 * can be found by number. Tests that count messages first run DispatchPendingMessages and then ask
 * Of for the messages of one kind.
 */
#include <QBuffer>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "platform/menu.h"
#include "platform/menu_record.h"
#include "platform/resources.h"
#include "platform/toolbar.h"
#include "tests/platform_windows/window_test_support.h"

namespace {

// The popup's actions are addressed by index below: 0 About, 1 the separator, 2 Font, 3 Reverse, 4
// Bookmark. The literal is raw, so \b reaches the parser as a backslash and a letter, not as a
// backspace.
const char kMenu[] = R"(popup "&Go"
  item 40004 "&About"
  separator
  item 40006 "F&ont\bCtrl+F"
  item 122 "Re&verse"
  item 123 "&Bookmark"
end
)";

class MenusAndBars : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A strip of seven 16 x 16 images, each of its own grey.
    QImage strip(112, 16, QImage::Format_RGB32);
    // Image i fills columns i * 16 to i * 16 + 15, so the seventh ends at column 111 of 112.
    for (int i = 0; i < 7; ++i)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) strip.setPixel(i * 16 + x, y, qRgb(i * 30, i * 30, i * 30));
    QBuffer buffer(&bmp_);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "BMP");
    // The entry points into the storage of bmp_, so bmp_ must stay unchanged while the table is
    // installed.
    entry_ = ResourceEntry{kResourceBitmap, 114, reinterpret_cast<const unsigned char*>(bmp_.constData()),
                           static_cast<uint32_t>(bmp_.size())};
    table_ = ResourceTable{&entry_, 1};
    // The table being replaced is kept for TearDown to put back, since the new one lives only as
    // long as this fixture.
    previous_ = SetResourceTable(&table_);
  }
  void TearDown() override {
    WindowTest::TearDown();
    SetResourceTable(previous_);
  }
  QByteArray bmp_;
  ResourceEntry entry_{};
  ResourceTable table_{};
  const ResourceTable* previous_ = nullptr;
};

TEST_F(MenusAndBars, CheckMarksAreAddressedByCommandAndOnlyTheProgramSetsThem) {
  Menu* menu = LoadMenuFromText(kMenu);
  ASSERT_NE(menu, nullptr);
  // A mark reads as 0 or 1, and as -1 when no item has that command.
  EXPECT_EQ(MenuItemCheck(menu, 122), 0);
  EXPECT_EQ(SetMenuItemCheck(menu, 122, true), 1);
  EXPECT_EQ(MenuItemCheck(menu, 122), 1);
  EXPECT_EQ(MenuItemCheck(menu, 123), 0);
  EXPECT_EQ(SetMenuItemCheck(menu, 999, true), -1);
  EXPECT_EQ(MenuItemCheck(menu, 999), -1);

  Window* w = MakeWindow();
  SetMenuOwner(menu, w);
  EXPECT_TRUE(ChooseMenuCommand(menu, 122));
  EXPECT_EQ(MenuItemCheck(menu, 122), 1) << "choosing the item leaves its mark alone";
  SetMenuItemEnabled(menu, 123, false);
  // A disabled item refuses the choice and sends nothing, which is why only one command message is
  // counted below.
  EXPECT_FALSE(ChooseMenuCommand(menu, 123));
  DispatchPendingMessages();
  ASSERT_EQ(Of(kMsgCommand).size(), 1u);
  EXPECT_EQ(LowWord(Of(kMsgCommand)[0].first), 122);
  DestroyMenu(menu);
}

TEST_F(MenusAndBars, OnlyItemsGivenACheckMarkShowACheckBox) {
  Menu* menu = LoadMenuFromText(kMenu);
  QList<QAction*> items = menu->dropDowns[0]->actions();
  // Clearing a mark that was never set is enough to make the item checkable.
  SetMenuItemCheck(menu, 122, false);
  EXPECT_FALSE(items[0]->isCheckable()) << "About";
  EXPECT_FALSE(items[2]->isCheckable()) << "Font";
  EXPECT_TRUE(items[3]->isCheckable()) << "Reverse";
  EXPECT_FALSE(items[3]->isChecked());
  DestroyMenu(menu);
}

TEST_F(MenusAndBars, ShortcutTextsStandAtTheRightEdge) {
  Menu* menu = LoadMenuFromText(kMenu);
  ASSERT_EQ(menu->dropDowns.size(), 1u);
  QList<QAction*> items = menu->dropDowns[0]->actions();
  ASSERT_EQ(items.size(), 5);
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "F&ont\tCtrl+F");  // the desktop menu's right-hand column
  EXPECT_TRUE(items[2]->shortcut().isEmpty()) << "shown, not bound";
  DestroyMenu(menu);
}

TEST_F(MenusAndBars, TheBarCarriesMenuButtonsAndTooltipsAtTheEdgeAsked) {
  Window* w = MakeWindow(kStyleVisible, 320, 240);
  for (bool atBottom : {false, true}) {
    Window* bar = CreateToolBar(w, atBottom);
    ASSERT_NE(bar, nullptr);
    InsertToolBarMenu(bar, LoadMenuFromText(kMenu));
    EXPECT_EQ(AddToolBarBitmap(bar, 114, 7, 16, 16), 0);
    const char16_t* tips[] = {u"", u"Previous Day", u"Today", u"Next Day", u"Choose Font",
                              u"Search", u"Search Again", u"Choose Article"};
    // Tooltips go by position, with the first place belonging to no button in the list: command
    // 108 is the second button and takes tips[2], "Today".
    SetToolBarTooltips(bar, tips, 8);
    const ToolButton buttons[] = {{0, 110}, {1, 108}, {2, 109}, {3, 40006}, {4, 116}, {5, 117}, {6, 107}};
    AddToolBarButtons(bar, buttons, 7);
    ShowWindow(bar);
    EXPECT_EQ(std::u16string(ToolButtonTooltip(bar, 108)), u"Today");
    EXPECT_EQ(std::u16string(ToolButtonTooltip(bar, 107)), u"Choose Article");
    EXPECT_EQ(ToolButtonTooltip(bar, 1), nullptr);

    int height = ToolBarHeight(bar);
    EXPECT_GE(height, 16);
    PixelRect client = GetClientRect(w);
    QRect place = bar->frame->geometry();
    EXPECT_EQ(place.top(), atBottom ? client.bottom - height : 0);
    EXPECT_EQ(place.width(), client.right);
    // The bar itself gets no call here; moving its window must be enough to place it again. The
    // client area is read afresh because both its bottom and its width have changed.
    MoveWindow(w, 20, 20, 400, 300, true);
    client = GetClientRect(w);
    EXPECT_EQ(bar->frame->geometry().top(), atBottom ? client.bottom - height : 0) << "the bar follows resizes";
    EXPECT_EQ(bar->frame->geometry().width(), client.right);

    QToolButton* menuButton = nullptr;
    // The menu's button is told from the others by having a menu attached.
    for (QToolButton* b : bar->frame->findChildren<QToolButton*>())
      if (b->menu()) menuButton = b;
    ASSERT_NE(menuButton, nullptr);
    EXPECT_EQ(menuButton->text(), "&Go");
    EXPECT_EQ(SetMenuItemCheck(ToolBarMenu(bar), 123, true), 1);

    // Drops messages noted earlier, also those of the first pass, so that the count of one holds
    // for this press alone.
    g_noted.clear();
    EXPECT_TRUE(PressToolButton(bar, 109));
    SetToolButtonEnabled(bar, 116, false);
    EXPECT_FALSE(PressToolButton(bar, 116));
    DispatchPendingMessages();
    ASSERT_EQ(Of(kMsgCommand).size(), 1u);
    EXPECT_EQ(LowWord(Of(kMsgCommand)[0].first), 109);
    DestroyWindow(bar);
    EXPECT_EQ(ToolBarHeight(bar), 0);
  }
}

TEST_F(MenusAndBars, TheCloseButtonClosesTheOwner) {
  Window* w = MakeWindow();
  Window* bar = CreateToolBar(w, false);
  AddToolBarCloseButton(bar);
  // The close button was added last, so its action is the last in the list.
  QList<QAction*> actions = static_cast<QToolBar*>(bar->frame.data())->actions();
  ASSERT_FALSE(actions.isEmpty());
  actions.back()->trigger();
  DispatchPendingMessages();
  EXPECT_EQ(Of(kMsgClose).size(), 1u);
  EXPECT_FALSE(IsWindowAlive(w));
}

}  // namespace
