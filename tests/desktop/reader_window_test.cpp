// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <memory>
#include <span>

#include "desktop/reader_window.h"
#include "desktop/text_widget.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/command_table.h"
#include "shell/commands.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/fixed_local_date.h"
#include "tests/support/memory_settings_file.h"
#include "view/article_view.h"

namespace dovrel {

namespace {

// A null text gives an empty string, so table entries without a text can be compared like the
// others.
QString Text(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

// The reader's window on a fresh settings store (the test main gives each
// run private folders), shown offscreen, on a day whose lesson runs to
// several pages.
class ReaderWindowTest : public ::testing::Test {
 protected:
  // The date is pinned before startup chooses the lesson. The two arguments are written after the
  // settings are loaded, so that loading can't overwrite them, and before the window is made,
  // which builds its bar by them.
  void Open(int menuBarAtBottom = 0, int fullScreen = 0) {
    PinLocalDate(LocalDate{2026, 12, 18});
    SetResourceTable(BuiltInResources());
    app_ = BeginStartup(settings_.store, StartOn::kRememberedLesson);
    LoadStartupSettings(app_);
    app_.menuBarAtBottom = menuBarAtBottom;
    app_.startup.fullScreen = fullScreen;
    window_ = std::make_unique<ReaderWindow>(app_);
    window_->resize(480, 360);
    window_->Create();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  void TearDown() override {
    // A test that stopped before the window was made has nothing to close down.
    if (window_) OnDestroy(app_, *window_);
    window_.reset();
  }
  // at() throws for a command without an action, so a missing one shows up at once and not as a
  // null pointer.
  QAction* Action(uint16_t command) { return window_->Bar().actions.at(command); }
  // Active for longer than a press that activates it would be.
  void Activate() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::qWait(250);
  }
  const ArticleView& View() { return *app_.articleView; }

  InstalledMemoryFile settings_;
  AppState app_;
  std::unique_ptr<ReaderWindow> window_;
};

// A menu as the table gives it: items, separators and submenus in order,
// every shortcut shown beside its item.
void ExpectMenu(QMenu* menu, std::span<const MenuItem> table) {
  QList<QAction*> items = menu->actions();
  // The sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(items.size(), static_cast<qsizetype>(table.size()));
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    const MenuItem& item = table[i];
    // A submenu is checked by its title and, through recursion, its own items. The checks below
    // are for commands and separators, and command 0 there means a separator.
    if (!item.submenu.empty()) {
      ASSERT_NE(items[i]->menu(), nullptr);
      EXPECT_EQ(items[i]->text(), Text(item.text));
      ExpectMenu(items[i]->menu(), item.submenu);
      continue;
    }
    EXPECT_EQ(items[i]->isSeparator(), item.command == 0);
    if (!item.command) continue;
    // Only the start is compared, because a shown-only shortcut is appended to the text after a
    // tab.
    EXPECT_TRUE(items[i]->text().startsWith(Text(item.text)));
    EXPECT_EQ(items[i]->isCheckable(), item.checkable);
    if (!item.shortcut) continue;
    QString shown = QKeySequence(Text(item.shortcut)).toString(QKeySequence::NativeText);
    // A shown-only shortcut is just text beside the item, in the platform's spelling; any other is
    // set on the action, which Qt then triggers for that key.
    if (item.shownOnly)
      EXPECT_TRUE(items[i]->text().endsWith('\t' + shown)) << items[i]->text().toStdString();
    else
      EXPECT_EQ(items[i]->shortcut(), QKeySequence(Text(item.shortcut)));
  }
}

TEST_F(ReaderWindowTest, TheMenusAndTheButtonsComeFromTheCommandTable) {
  Open();
  QMenuBar* menuBar = window_->Bar().menuBar;
  auto menus = MenuBarMenus();
  ASSERT_EQ(menuBar->actions().size(), static_cast<qsizetype>(menus.size()));
  for (size_t m = 0; m < menus.size(); ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(menuBar->actions()[m]->text(), Text(menus[m].title));
    ExpectMenu(menuBar->actions()[m]->menu(), menus[m].items);
  }
  // The checks above only hold the menus to the table. These name the keys outright, so a changed
  // table entry is noticed too.
  EXPECT_EQ(Action(kCommandFont)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_EQ(Action(kCommandSearch)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F3));
  EXPECT_TRUE(Action(kCommandZoomIn)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));

  // The menu bar is the first widget of the one bar; the buttons follow it.
  QList<QAction*> bar = window_->Bar().bar->actions();
  auto buttons = ToolButtons();
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(buttons.size()) + 1);
  EXPECT_EQ(window_->Bar().bar->widgetForAction(bar[0]), menuBar);
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    // The button is the very action the menu uses, so a check mark or a disabled state is the same
    // in both places.
    EXPECT_EQ(bar[i + 1], Action(buttons[i].command));
    EXPECT_EQ(bar[i + 1]->toolTip(), Text(buttons[i].tooltip));
    EXPECT_FALSE(bar[i + 1]->icon().isNull());
  }
  EXPECT_EQ(window_->toolBarArea(window_->Bar().bar), Qt::TopToolBarArea);
  EXPECT_FALSE(window_->Bar().bar->isMovable());
  EXPECT_EQ(window_->Bar().closeAction, nullptr);
}

TEST_F(ReaderWindowTest, ChecksFollowTheStateAndShortcutsRunTheirCommands) {
  Open();
  for (const auto& [command, action] : window_->Bar().actions) EXPECT_TRUE(action->isEnabled()) << command;
  EXPECT_FALSE(Action(kCommandReverse)->isChecked());
  Action(kCommandReverse)->trigger();
  EXPECT_TRUE(Action(kCommandReverse)->isChecked());
  EXPECT_TRUE(app_.flags & kFlagReverse);
  // F3 with no word searched for leaves the lesson; Ctrl+Home (Today) goes to today's.
  QTest::keyClick(window_->Text(), Qt::Key_Right);
  // The Right key has moved to another lesson by now, so that F3 has something to leave alone and
  // Ctrl+Home something to return from.
  uint16_t next = app_.currentLesson;
  QTest::keyClick(window_->Text(), Qt::Key_F3);
  EXPECT_EQ(app_.currentLesson, next);
  QTest::keyClick(window_->Text(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_NE(app_.currentLesson, next);
  EXPECT_FALSE(app_.flags & kFlagChosenByHand);
}

TEST_F(ReaderWindowTest, WithTheMenuBarAtTheBottomTheBarIsBelowTheText) {
  Open(1);
  EXPECT_EQ(window_->toolBarArea(window_->Bar().bar), Qt::BottomToolBarArea);
  EXPECT_GE(window_->Bar().bar->geometry().top(), window_->centralWidget()->geometry().bottom());
}

TEST_F(ReaderWindowTest, InFullScreenModeTheBarsCloseButtonEndsTheRun) {
  Open(0, 1);
  ASSERT_NE(window_->Bar().closeAction, nullptr);
  window_->Bar().closeAction->trigger();
  // The close button only records the end in the state and the quit code; the window object lives
  // on until TearDown.
  EXPECT_EQ(app_.settingsState, kSettingsEnded);
  EXPECT_EQ(window_->QuitCode(), 0);
}

// Each activation goes through the window's own event, F11 through its action.
TEST_F(ReaderWindowTest, InFullScreenModeF11OutStaysOutWhenTheWindowIsActivatedAgain) {
  Open(0, 1);
  // An ActivationChange event doesn't say whether the window became active or inactive, so the
  // window is really made active before this is used. sendEvent returns after the handler has run,
  // so the state can be checked straight away.
  auto activate = [this] {
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(window_.get(), &change);
  };
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  activate();
  ASSERT_TRUE(window_->isFullScreen()) << "activation in full-screen mode";
  Action(kCommandFullScreen)->trigger();
  ASSERT_FALSE(window_->isFullScreen());
  // Activation put the window in full screen above; after F11 it must not do so again. The last
  // F11 shows that the command can still bring full screen back.
  activate();
  EXPECT_FALSE(window_->isFullScreen());
  Action(kCommandFullScreen)->trigger();
  EXPECT_TRUE(window_->isFullScreen());
}

TEST_F(ReaderWindowTest, TheScrollBarFollowsTheViewAndNeverMovesOnItsOwn) {
  Open();
  QScrollBar* bar = window_->ScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maximum(), View().lastTopRow);
  EXPECT_GT(bar->maximum(), 0);
  QTest::keyClick(window_->Text(), Qt::Key_PageDown);
  int page = View().topRow;
  EXPECT_GT(page, 1) << "Page Down moves the view";
  // Room for two whole pages and a row more, so that neither the page step nor the single row
  // after it is cut short by the end. With a page of 10 rows the maximum must be over 21.
  ASSERT_GT(bar->maximum(), 2 * page + 1);
  EXPECT_EQ(bar->value(), page);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  int second = View().topRow;
  EXPECT_GT(second, page + 1);
  EXPECT_EQ(bar->value(), second);
  // Qt moves the slider to its maximum for this action, but the view goes down one row only, so
  // the bar has to be set back to the view's row.
  bar->triggerAction(QAbstractSlider::SliderToMaximum);  // "bottom" moves one row
  EXPECT_EQ(View().topRow, second + 1);
  EXPECT_EQ(bar->value(), second + 1);
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(bar->value(), 0);
}

// Keys outside the key table (and without a shortcut) go on to the window and
// change nothing; the table's are the text's, Shift making Space page back.
TEST_F(ReaderWindowTest, TheTextTakesTheKeyTableAndPassesOtherKeysOn) {
  Open();
  QWidget* text = window_->Text();
  // The event goes straight to the text, past Qt's shortcut handling. An ignored key press is
  // passed on to the parent widgets, so a false result means that the window didn't take it
  // either.
  auto press = [text](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(text, &event);
    return event.isAccepted();
  };
  const uint16_t lesson = app_.currentLesson;
  for (int key : {int{Qt::Key_A}, int{Qt::Key_F2}, int{Qt::Key_Insert}, int{Qt::Key_Delete}}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(press(key));
    EXPECT_EQ(View().topRow, 0);
    EXPECT_EQ(app_.currentLesson, lesson);
  }
  EXPECT_TRUE(press(Qt::Key_Space));
  int page = View().topRow;
  EXPECT_GT(page, 1);
  EXPECT_TRUE(press(Qt::Key_Space));
  // Each Space moves by the same number of rows here: a page of 10 would put the top row at 10 and
  // then at 20.
  EXPECT_EQ(View().topRow, 2 * page);
  EXPECT_TRUE(press(Qt::Key_Space, Qt::ShiftModifier));
  EXPECT_LT(View().topRow, 2 * page) << "back by a page of the rows shown there";
  EXPECT_TRUE(press(Qt::Key_Home));
  EXPECT_EQ(View().topRow, 0);
  EXPECT_TRUE(press(Qt::Key_Down));
  EXPECT_EQ(View().topRow, 1);
}

TEST_F(ReaderWindowTest, AWheelNotchMovesTheDesktopsScrollLines) {
  Open();
  // Fixed at 3, so that the result doesn't hang on the desktop's own setting.
  QApplication::setWheelScrollLines(3);
  QPointF at(10, 10);
  // Qt counts a wheel's angle in eighths of a degree, and 120 is one notch of 15 degrees. A
  // negative y turns towards the user, which moves down the text.
  QWheelEvent down(at, window_->Text()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(window_->Text(), &down);
  EXPECT_EQ(View().topRow, 3);
  EXPECT_EQ(window_->ScrollBar()->value(), 3);
}

// The tap waits out the double-click time, in which a second press would
// make it a double click.
TEST_F(ReaderWindowTest, ATapPagesAndAResizeLaysTheTextOutAgain) {
  Open();
  Activate();
  QWidget* text = window_->Text();
  // The tap lands five pixels above the lower edge, the part that pages forward. Right after it
  // the top row is still 0, and QTRY_VERIFY keeps the event loop running until the page has moved.
  QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(text->width() / 2, text->height() - 5));
  EXPECT_EQ(View().topRow, 0);
  QTRY_VERIFY(View().topRow > 1);
  window_->resize(window_->width() + 100, window_->height());
  QTest::qWait(50);
  // The text area is the widget's width less a gutter at each side: a widget 500 wide with a
  // gutter of 10 leaves 480.
  EXPECT_EQ(View().area.right - View().area.left, text->width() - 2 * app_.gutter);
}

}  // namespace

}  // namespace dovrel
