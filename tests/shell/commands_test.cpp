// The menu and the tool buttons as the reader sees them: check marks, the
// Bookmark question, grey commands, and the ways out.
#include <set>

#include "index/bookmarks.h"
#include "shell/command_table.h"
#include "tests/shell/shell_fixture.h"

namespace {

class Commands : public ShellTest {
 protected:
  bool Checked(uint16_t command) { return Host().commands[command].checked; }
};

TEST_F(Commands, ReverseTwiceLeavesOptionAndCheckMarkAsTheyWere) {
  for (uint32_t start : {uint32_t{kDefaultFlags}, uint32_t{kDefaultFlags | kFlagReverse}}) {
    SCOPED_TRACE(start);
    ForgetSettings();
    StoreNumber(u"Flags", start);
    Open();
    const bool mark = (start & kFlagReverse) != 0;
    ASSERT_EQ(Checked(kCommandReverse), mark) << "the mark follows the stored option";
    const int repaints = Host().repaints;
    EXPECT_TRUE(Command(kCommandReverse));
    EXPECT_GT(Host().repaints, repaints) << "the text is painted again at once";
    EXPECT_EQ(Checked(kCommandReverse), !mark);
    EXPECT_EQ((g_app.flags & kFlagReverse) != 0, !mark);
    Command(kCommandReverse);
    EXPECT_EQ(Checked(kCommandReverse), mark);
    EXPECT_EQ(g_app.flags, start);
  }
}

struct QuestionCase {
  const char* name;
  int answer;
  bool keptMark;
  bool asksNextTime;
};

TEST_F(Commands, BookmarkAddsAndAsksBeforeRemoving) {
  const QuestionCase cases[] = {
      {"yes removes", kAnswerYes, false, true},
      {"no keeps", kAnswerNo, true, true},
      {"cancel removes and stops asking", kAnswerCancel, false, false},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetSettings();
    Open();
    EXPECT_TRUE(Command(kCommandBookmark));
    EXPECT_EQ(IsLessonBookmarked(g_app), 1);
    EXPECT_TRUE(Checked(kCommandBookmark));
    EXPECT_TRUE(Host().questions.empty()) << "adding asks nothing";

    Host().answers = {c.answer};
    Command(kCommandBookmark);
    ASSERT_EQ(Host().questions.size(), 1u);
    const FakeHost::Question& box = Host().questions[0];
    EXPECT_EQ(box.text, u"Remove Bookmark?\n\nCancel - Don't ask again");
    EXPECT_EQ(box.caption, u"Bookmark");
    EXPECT_EQ(box.style, static_cast<unsigned>(kMessageBoxYesNoCancel));
    EXPECT_EQ(IsLessonBookmarked(g_app), c.keptMark ? 1 : 0);
    EXPECT_EQ(Checked(kCommandBookmark), c.keptMark);

    // Remove (again) with Yes ready for a question.
    if (!c.keptMark) Command(kCommandBookmark);
    Host().answers = {kAnswerYes};
    Command(kCommandBookmark);
    EXPECT_EQ(IsLessonBookmarked(g_app), 0);
    EXPECT_EQ(Host().questions.size(), c.asksNextTime ? 2u : 1u);
  }
}

TEST_F(Commands, BookmarkMarkFollowsTheLessonOnScreen) {
  Open();
  Command(kCommandBookmark);
  Key(kKeyRight);
  EXPECT_FALSE(Checked(kCommandBookmark));
  Key(kKeyLeft);
  EXPECT_TRUE(Checked(kCommandBookmark));
}

TEST_F(Commands, EveryMenuItemAndButtonIsCarriedOutAndNoneIsGrey) {
  Open();
  for (const MenuItem& item : GoMenuItems()) {
    if (!item.command || item.command == kCommandExit) continue;
    SCOPED_TRACE(item.command);
    EXPECT_TRUE(Command(item.command));
  }
  for (const ToolButton& button : ToolButtons()) {
    SCOPED_TRACE(button.command);
    EXPECT_TRUE(Command(button.command));
  }
  for (auto table : {FileMenuItems(), ViewMenuItems(), ContextMenuItems()})
    for (const MenuItem& item : table) {
      if (!item.command) continue;
      SCOPED_TRACE(item.command);
      EXPECT_TRUE(Command(item.command));
    }
  for (const auto& [command, state] : Host().commands) EXPECT_TRUE(state.enabled) << command;
}

TEST_F(Commands, ExitAndTheCloseRequestSaveOnceAndQuitWithZero) {
  for (uint16_t way : {uint16_t{kCommandExit}, kCloseRequest}) {
    SCOPED_TRACE(way);
    ForgetSettings();
    OpenOn(100);
    Key(kKeyDown);
    EXPECT_TRUE(Command(way));
    EXPECT_EQ(Host().quitCodes, std::vector<int>{0});
    EXPECT_EQ(g_app.articleView, nullptr);
    auto position = Stored(u"LastPosition");
    ASSERT_TRUE(position);
    EXPECT_EQ(position->bytes, NumberBytes(1));
    // The host destroying its window afterwards ends in the same handler.
    OnDestroy(g_app, Host());
    EXPECT_EQ(Host().quitCodes, std::vector<int>{0}) << "the run ends once";
  }
}

// What the host builds the menu and the tool bar from.
TEST(CommandTable, GoMenuAndToolButtons) {
  const struct {
    uint16_t command;
    const char16_t* text;
    const char16_t* shortcut;
  } menu[] = {{40004, u"&About", nullptr},         {129, u"Check For &Updates", nullptr},
              {0, nullptr, nullptr},               {40006, u"F&ont", u"Ctrl+F"},
              {122, u"Re&verse", nullptr},         {0, nullptr, nullptr},
              {108, u"&Today", u"Ctrl+Home"},      {40302, u"&Year", u"Ctrl+Y"},
              {40303, u"Go to &Date", u"Ctrl+G"},  {40304, u"Next Unstudi&ed", u"Ctrl+Shift+Right"},
              {40305, u"Bac&k", u"Alt+Left"},      {40306, u"&Forward", u"Alt+Right"},
              {0, nullptr, nullptr},
              {119, u"&Index", u"Ctrl+D"},         {123, u"&Bookmark", nullptr},
              {110, u"&Previous Article", nullptr}, {109, u"&Next Article", nullptr},
              {0, nullptr, nullptr},               {116, u"&Search", u"Alt+F3"},
              {117, u"Search A&gain", u"F3"},       {0, nullptr, nullptr},
              {40005, u"E&xit", u"Ctrl+Q"}};
  auto items = GoMenuItems();
  ASSERT_EQ(items.size(), std::size(menu));
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].command, menu[i].command);
    EXPECT_EQ(items[i].text ? std::u16string(items[i].text) : u"", menu[i].text ? menu[i].text : u"");
    EXPECT_EQ(items[i].shortcut ? std::u16string(items[i].shortcut) : u"", menu[i].shortcut ? menu[i].shortcut : u"");
    EXPECT_EQ(items[i].checkable, items[i].command == 122 || items[i].command == 123);
  }
  const struct {
    uint16_t command;
    const char16_t* tooltip;
  } buttons[] = {{110, u"Previous Day"}, {108, u"Today"},        {109, u"Next Day"},      {40006, u"Choose Font"},
                 {116, u"Search"},       {117, u"Search Again"}, {107, u"Choose Article"}};
  auto tools = ToolButtons();
  ASSERT_EQ(tools.size(), std::size(buttons));
  for (size_t i = 0; i < tools.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tools[i].image, static_cast<int>(i));
    EXPECT_EQ(tools[i].command, buttons[i].command);
    EXPECT_EQ(std::u16string(tools[i].tooltip), buttons[i].tooltip);
  }
}

}  // namespace
