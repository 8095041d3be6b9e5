// The menu and the tool buttons: check marks, the Bookmark question, the
// commands of this build and those still missing.
#include "index/bookmarks.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/toolbar.h"
#include "shell/menu_bar.h"
#include "shell/startup_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Checks the shell through its platform window: menu marks and disabled entries, the Bookmark
// question, the place of the text beside the bar, and the answers to activation and position
// messages. Command and Send act at once, while a pressed button or a chosen menu item waits until
// DispatchPendingMessages delivers it. The menu belongs to the tool bar window, so it can be read
// only after Open. Tests with several cases reset the settings or the window's state for each, so
// that the cases stay independent.
class MenuCommands : public ShellTest {
 protected:
  // Fetched on each call and not kept, so it stays right when a test closes the window and opens
  // it again.
  Menu* BarMenu() { return ToolBarMenu(g_app.menuBarWindow); }
  // Gives 1 for a marked item, 0 for an unmarked one and -1 for one not in the menu, so a
  // comparison with 0 also proves that the item is there.
  int Check(uint16_t command) { return MenuItemCheck(BarMenu(), command); }
};

TEST_F(MenuCommands, ReverseTwiceLeavesOptionAndCheckMarkAsTheyWere) {
  for (uint32_t start : {uint32_t{kDefaultFlags}, uint32_t{kDefaultFlags | kFlagReverse}}) {
    SCOPED_TRACE(start);
    ForgetSettings();
    StoreNumber(u"Flags", start);
    Open();
    const int mark = (start & kFlagReverse) ? 1 : 0;
    ASSERT_EQ(Check(kCommandReverse), mark) << "the mark follows the stored option";
    EXPECT_EQ(Command(kCommandReverse), 0);
    // 1 - mark is the opposite mark: from 0 the item must go to 1 and the flag must be set, from 1
    // the reverse.
    EXPECT_EQ(Check(kCommandReverse), 1 - mark);
    EXPECT_EQ((g_app.flags & kFlagReverse) != 0, mark == 0);
    Command(kCommandReverse);
    EXPECT_EQ(Check(kCommandReverse), mark);
    // Comparing the whole word shows that two toggles leave the other options untouched.
    EXPECT_EQ(g_app.flags, start);
    Close();
  }
}

// No is the one answer that keeps the bookmark. Cancel removes it just as Yes does, but also turns
// the question off for later removals, which is what asksNextTime records.
struct QuestionCase {
  const char* name;
  int answer;
  bool keptMark;
  bool asksNextTime;
};

TEST_F(MenuCommands, BookmarkCommandAddsAndAsksBeforeRemoving) {
  const QuestionCase cases[] = {
      {"yes removes", kAnswerYes, false, true},
      {"no keeps", kAnswerNo, true, true},
      {"cancel removes and stops asking", kAnswerCancel, false, false},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetSettings();
    Open();
    EXPECT_EQ(Command(kCommandBookmark), 0);
    EXPECT_EQ(IsLessonBookmarked(g_app), 1);
    EXPECT_EQ(Check(kCommandBookmark), 1);
    EXPECT_TRUE(RecordedMessageBoxes().empty()) << "adding asks nothing";

    // Has to be queued first, because the box is shown and answered inside the Command call that
    // follows.
    QueueMessageBoxAnswer(c.answer);
    Command(kCommandBookmark);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    const ShownMessageBox& box = RecordedMessageBoxes()[0];
    EXPECT_EQ(box.owner, window_);
    EXPECT_EQ(box.text, u"Remove Bookmark?\n\nCancel - Don't ask again");
    EXPECT_EQ(box.caption, u"Bookmark");
    EXPECT_EQ(box.style, static_cast<unsigned>(kMessageBoxYesNoCancel));
    EXPECT_EQ(IsLessonBookmarked(g_app), c.keptMark ? 1 : 0);
    EXPECT_EQ(Check(kCommandBookmark), c.keptMark ? 1 : 0);

    // Remove (again) with Yes ready for a question.
    if (!c.keptMark) Command(kCommandBookmark);
    QueueMessageBoxAnswer(kAnswerYes);
    Command(kCommandBookmark);
    EXPECT_EQ(IsLessonBookmarked(g_app), 0);
    // Counts both removals: 1 + 1 where the question stays on, and 1 after Cancel, where the
    // second removal uses no answer.
    EXPECT_EQ(RecordedMessageBoxes().size(), c.asksNextTime ? 2u : 1u);
    Close();
    // Restarting empties the record. Otherwise the next case would find these boxes when it checks
    // that adding a bookmark asks nothing.
    StopRecordingMessageBoxes();
    StartRecordingMessageBoxes();
  }
}

TEST_F(MenuCommands, BookmarkMarkFollowsTheLessonOnScreen) {
  Open();
  Command(kCommandBookmark);
  Key(kKeyRight);
  EXPECT_EQ(Check(kCommandBookmark), 0);
  Key(kKeyLeft);
  EXPECT_EQ(Check(kCommandBookmark), 1);
}

TEST_F(MenuCommands, LaterCommandsAreShownButDisabled) {
  Open();
  ASSERT_NE(BarMenu(), nullptr);
  for (uint16_t command : {kCommandIndex, kCommandSearch, kCommandSearchAgain, kCommandFont, kCommandAbout,
                           kCommandCheckForUpdates}) {
    SCOPED_TRACE(command);
    // Checked apart from the next line, so that a refused choice there means a disabled item and
    // not an absent one.
    EXPECT_NE(MenuItemCheck(BarMenu(), command), -1) << "present";
    EXPECT_FALSE(ChooseMenuCommand(BarMenu(), command)) << "disabled";
  }
  for (uint16_t command : {kCommandChooseArticle, kCommandFont, kCommandSearch, kCommandSearchAgain}) {
    SCOPED_TRACE(command);
    // A null tooltip would mean that the bar has no button for this command.
    EXPECT_NE(ToolButtonTooltip(g_app.menuBarWindow, command), nullptr) << "present";
    EXPECT_FALSE(PressToolButton(g_app.menuBarWindow, command)) << "disabled";
  }
}

TEST_F(MenuCommands, ToolBarTooltipsInButtonOrder) {
  Open();
  const struct {
    uint16_t command;
    const char16_t* tooltip;
  } buttons[] = {{110, u"Previous Day"}, {108, u"Today"},        {109, u"Next Day"},      {40006, u"Choose Font"},
                 {116, u"Search"},       {117, u"Search Again"}, {107, u"Choose Article"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.command);
    const char16_t* tip = ToolButtonTooltip(g_app.menuBarWindow, b.command);
    // Stops before the next line, which must not build a string from a null pointer.
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::u16string(tip), b.tooltip);
  }
}

TEST_F(MenuCommands, WorkingButtonsAndMenuItemsReachTheWindow) {
  Open();
  const uint16_t today = g_app.currentLesson;
  ASSERT_TRUE(PressToolButton(g_app.menuBarWindow, kCommandNextArticle));
  // The press has only queued the command; without this the lesson would still be the old one.
  DispatchPendingMessages();
  // Today's lesson depends on the day the test runs, so the wrap from the last lesson to 1 has to
  // be allowed for.
  EXPECT_EQ(g_app.currentLesson, today == kLessonCount ? 1 : today + 1);
  ASSERT_TRUE(ChooseMenuCommand(BarMenu(), kCommandToday));
  DispatchPendingMessages();
  EXPECT_EQ(g_app.currentLesson, today);
  // Exit comes last because it destroys the window that the other steps need.
  ASSERT_TRUE(ChooseMenuCommand(BarMenu(), kCommandExit));
  DispatchPendingMessages();
  EXPECT_FALSE(IsWindowAlive(window_));
  EXPECT_EQ(TakeQuitCode(), 0);
}

}  // namespace

namespace {

class TextArea : public ShellTest {};

TEST_F(TextArea, ViewIsTheClientAreaLessTheBarAndTheGutter) {
  // Each side of the bar is paired with each gutter, so a mix-up between the two offsets cannot
  // cancel out.
  const struct {
    int32_t atBottom, gutter;
  } cases[] = {{0, 0}, {1, 0}, {0, 12}, {1, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bar at bottom " << c.atBottom << ", gutter " << c.gutter);
    ForgetSettings();
    // Both settings must be in place before Open, which lays out the bar and the view.
    menuBarAtBottom_ = c.atBottom;
    gutter_ = c.gutter;
    Open();
    const int bar = g_app.menuBarHeight;
    // A bar without height would make the top and bottom cases look the same.
    ASSERT_GT(bar, 0);
    EXPECT_EQ(IsToolBarAtBottom(g_app.menuBarWindow), c.atBottom != 0);
    const PixelRect client = GetClientRect(window_);
    const int g = c.gutter;
    EXPECT_EQ(View().left, g);
    // Only a bar at the top pushes the text down: with a bar of 30 and a gutter of 12 the view
    // starts at 42, and with the bar at the bottom it starts at 12.
    EXPECT_EQ(View().top, (c.atBottom ? 0 : bar) + g);
    EXPECT_EQ(View().width, client.right - 2 * g);
    // The bar takes its height once on either side, while the gutter is taken off at both top and
    // bottom.
    EXPECT_EQ(View().height, client.bottom - bar - 2 * g);

    // A new client size: the view follows, less the bar and the gutter.
    EXPECT_EQ(Send(kMsgSize, 0, static_cast<intptr_t>(MakeParam(300, 400))), 0);
    EXPECT_EQ(View().width, 300 - 2 * g);
    // With a bar of 30 and a gutter of 12, 400 leaves 400 - 30 - 24 = 346.
    EXPECT_EQ(View().height, 400 - bar - 2 * g);
    Close();
  }
}

}  // namespace

namespace {

class ScreenMode : public ShellTest {};

TEST_F(ScreenMode, ActivationKeepsFullScreenOnlyInFullScreenMode) {
  // The last row has full-screen mode on and the window activated, yet ignoreActivate makes the
  // shell leave the window as it is.
  const struct {
    const char* name;
    int32_t fullScreen, ignoreActivate;
    uint16_t state;
    bool expected;
  } cases[] = {
      {"full-screen mode, activated", 1, 0, kActivateActive, true},
      {"full-screen mode, activated by a click", 1, 0, kActivateByClick, true},
      {"full-screen mode, deactivated", 1, 0, kActivateInactive, false},
      {"normal mode, activated", 0, 0, kActivateActive, false},
      {"activation left to the platform", 1, 1, kActivateActive, false},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a normal window, so a true result can only come from the message.
    SetWindowFullScreen(window_, false);
    g_startup.fullScreen = c.fullScreen;
    g_startup.ignoreActivate = c.ignoreActivate;
    Send(kMsgActivate, c.state);
    EXPECT_EQ(IsWindowFullScreen(window_), c.expected);
  }
}

TEST_F(ScreenMode, PositionChangeWithoutActivationFromOutsideDestroys) {
  // Destruction takes bit 0x10 together with a bit from the upper half. The third and fourth rows
  // have just one of the two, and the window survives.
  const struct {
    uint32_t flags;
    bool destroys;
  } cases[] = {{0x00010010, true}, {0x80000010, true}, {0x00000010, false}, {0x00010000, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    ForgetSettings();
    Open();
    // The message carries the address of this word, so it has to live until Send returns.
    uint32_t record = c.flags;
    EXPECT_EQ(Send(kMsgWindowPositionChanged, 0, reinterpret_cast<intptr_t>(&record)), 0);
    EXPECT_EQ(IsWindowAlive(window_), !c.destroys);
    if (c.destroys) {
      EXPECT_EQ(TakeQuitCode(), 0) << "destruction saves and quits";
    } else {
      // Only a surviving window is closed here; a destroyed one has already saved and quit.
      Close();
    }
  }
}

}  // namespace
