// SPDX-License-Identifier: GPL-3.0-or-later
// The menu and the tool buttons as the reader sees them: check marks, the
// Bookmark question, grey commands, and the ways out.
#include <set>

#include "index/bookmarks.h"
#include "shell/command_table.h"
#include "tests/shell/shell_fixture.h"

namespace dovrel {

namespace {

// The commands of a menu and its submenus, in the order shown.
std::vector<const MenuItem*> ItemsOf(std::span<const MenuItem> items) {
  // The pointers lead into the menus' own storage, so they are good only as long as those tables
  // are.
  std::vector<const MenuItem*> out;
  for (const MenuItem& item : items) {
    // An entry with command 0 carries nothing out and is left out itself, but its submenu is still
    // searched.
    if (item.command) out.push_back(&item);
    // The recursion ends at items whose submenu is empty. An item's own command comes before those
    // of its submenu.
    for (const MenuItem* sub : ItemsOf(item.submenu)) out.push_back(sub);
  }
  return out;
}

// Flattens the whole menu bar, Exit included, so a caller that carries the commands out has to
// pass over that one.
std::vector<const MenuItem*> AllMenuItems() {
  std::vector<const MenuItem*> out;
  for (const Menu& menu : MenuBarMenus())
    for (const MenuItem* item : ItemsOf(menu.items)) out.push_back(item);
  return out;
}

// Fixture for tests that look at commands from the host's side.
class Commands : public ShellTest {
 protected:
  // Reads the mark last handed to the host and not the app's own option, so a test can compare the
  // two and notice when one changes without the other.
  bool Checked(uint16_t command) { return Host().commands[command].checked; }
};

TEST_F(Commands, ReverseTwiceLeavesOptionAndCheckMarkAsTheyWere) {
  // Starts once with the option off and once with it on, so a command that only ever set the bit,
  // or only cleared it, would fail one of the rounds.
  for (uint32_t start : {uint32_t{kDefaultFlags}, uint32_t{kDefaultFlags | kFlagReverse}}) {
    SCOPED_TRACE(start);
    ForgetSettings();
    // Has to be stored before Open, which is when the options are read.
    StoreNumber(u"Flags", start);
    Open();
    const bool mark = (start & kFlagReverse) != 0;
    ASSERT_EQ(Checked(kCommandReverse), mark) << "the mark follows the stored option";
    const int repaints = Host().repaints;
    EXPECT_TRUE(Command(kCommandReverse));
    EXPECT_GT(Host().repaints, repaints) << "the text is painted again at once";
    EXPECT_EQ(Checked(kCommandReverse), !mark);
    EXPECT_EQ((app_.flags & kFlagReverse) != 0, !mark);
    Command(kCommandReverse);
    EXPECT_EQ(Checked(kCommandReverse), mark);
    // The whole word is compared, so a toggle that disturbed any other option would show as well.
    EXPECT_EQ(app_.flags, start);
  }
}

// One answer to the question and what must follow: whether the bookmark is still there afterwards,
// and whether the next removal asks again.
struct QuestionCase {
  const char* name;
  Answer answer;
  bool keptMark;
  bool asksNextTime;
};

// Each case adds a bookmark, tries to remove it with the given answer, then brings the bookmark
// back if needed and removes it for good. The number of questions asked by then shows whether the
// answer silenced them.
TEST_F(Commands, BookmarkAddsAndAsksBeforeRemoving) {
  const QuestionCase cases[] = {
      {"yes removes", Answer::kYes, false, true},
      {"no keeps", Answer::kNo, true, true},
      {"cancel removes and stops asking", Answer::kCancel, false, false},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The wish not to be asked and the bookmarks themselves could otherwise reach the next case.
    ForgetSettings();
    Open();
    EXPECT_TRUE(Command(kCommandBookmark));
    EXPECT_EQ(IsLessonBookmarked(app_), 1);
    EXPECT_TRUE(Checked(kCommandBookmark));
    EXPECT_TRUE(Host().questions.empty()) << "adding asks nothing";

    // The answer has to be waiting before the command runs, because the question is asked and
    // answered inside it.
    Host().answers = {c.answer};
    Command(kCommandBookmark);
    // An assertion that stops the test, since the next line takes the first question.
    ASSERT_EQ(Host().questions.size(), 1u);
    const FakeHost::Question& box = Host().questions[0];
    EXPECT_EQ(box.text, u"Remove Bookmark?\n\nCancel - Don't ask again");
    EXPECT_EQ(box.caption, u"Bookmark");
    EXPECT_EQ(box.buttons, QuestionButtons::kYesNoCancel);
    EXPECT_EQ(box.icon, QuestionIcon::kNone);
    EXPECT_EQ(IsLessonBookmarked(app_), c.keptMark ? 1 : 0);
    EXPECT_EQ(Checked(kCommandBookmark), c.keptMark);

    // Remove (again) with Yes ready for a question.
    if (!c.keptMark) Command(kCommandBookmark);
    Host().answers = {Answer::kYes};
    Command(kCommandBookmark);
    EXPECT_EQ(IsLessonBookmarked(app_), 0);
    // After Yes the mark is added again without a question and its removal asks, making 2. After
    // No it is still there and the second try asks, also 2. After Cancel the later removal asks
    // nothing, leaving 1.
    EXPECT_EQ(Host().questions.size(), c.asksNextTime ? 2u : 1u);
  }
}

// The mark belongs to the lesson and not to the window: going one lesson on must clear it, and
// coming back must set it again without the command being used.
TEST_F(Commands, BookmarkMarkFollowsTheLessonOnScreen) {
  Open();
  Command(kCommandBookmark);
  PressKey(Key::kRight);
  EXPECT_FALSE(Checked(kCommandBookmark));
  PressKey(Key::kLeft);
  EXPECT_TRUE(Checked(kCommandBookmark));
}

TEST_F(Commands, EveryMenuItemAndButtonIsCarriedOutAndNoneIsGrey) {
  Open();
  for (const MenuItem* item : AllMenuItems()) {
    // Exit would close the app under the remaining commands; it has a test of its own below.
    if (item->command == kCommandExit) continue;
    SCOPED_TRACE(item->command);
    // The commands run one after another in the same session, so each also has to work in whatever
    // state the earlier ones left.
    EXPECT_TRUE(Command(item->command));
  }
  for (const ToolButton& button : ToolButtons()) {
    SCOPED_TRACE(button.command);
    EXPECT_TRUE(Command(button.command));
  }
  for (const MenuItem& item : ContextMenuItems()) {
    // Entries with command 0 have nothing to carry out. This menu is walked directly, without
    // looking into submenus.
    if (!item.command) continue;
    SCOPED_TRACE(item.command);
    EXPECT_TRUE(Command(item.command));
  }
  // Checked last, so a command turned grey by one of those carried out above is found too.
  for (const auto& [command, state] : Host().commands) EXPECT_TRUE(state.enabled) << command;
}

TEST_F(Commands, ExitAndTheCloseRequestSaveOnceAndQuitWithZero) {
  // Both ways out must give the same result, so they share one body; the settings are cleared for
  // each so that the second cannot pass on what the first one saved.
  for (uint16_t way : {uint16_t{kCommandExit}, kCloseRequest}) {
    SCOPED_TRACE(way);
    ForgetSettings();
    OpenOn(100);
    // One row down from the top makes the saved position 1, which cannot be mistaken for a
    // position never moved.
    PressKey(Key::kDown);
    EXPECT_TRUE(Command(way));
    EXPECT_EQ(Host().quitCodes, std::vector<int>{0});
    // The view is already gone when the command returns, which is why the later call to OnDestroy
    // must find nothing left to do.
    EXPECT_EQ(app_.articleView, nullptr);
    auto position = Stored(u"LastPosition");
    ASSERT_TRUE(position);
    EXPECT_EQ(position->bytes, NumberBytes(1));
    // The host destroying its window afterwards ends in the same handler.
    OnDestroy(app_, Host());
    EXPECT_EQ(Host().quitCodes, std::vector<int>{0}) << "the run ends once";
  }
}

// What the host builds the menu bar and the tool bar from: the desktop's
// menus in its order, each command once with the shortcut it shows.
TEST(CommandTable, StandardMenusAndToolButtons) {
  const struct {
    const char16_t* menu;
    uint16_t command;
    const char16_t* shortcut;
  } expected[] = {
      {u"&File", kCommandExportPdf, nullptr},
      {u"&File", kCommandPrint, u"Ctrl+P"},       {u"&File", kCommandExit, u"Ctrl+Q"},
      {u"&Edit", kCommandCopy, u"Ctrl+C"},        {u"&Edit", kCommandSearch, u"Alt+F3"},
      {u"&Edit", kCommandSearchAgain, u"F3"},     {u"&Edit", kCommandBookmark, u"Ctrl+B"},
      {u"&Edit", kCommandMarkStudied, u"Ctrl+M"},
      {u"&View", kCommandZoomIn, u"Ctrl++"},      {u"&View", kCommandZoomOut, u"Ctrl+-"},
      {u"&View", kCommandActualSize, u"Ctrl+0"},  {u"&View", kCommandHidePoints, u"Ctrl+H"},
      {u"&View", kCommandNightMode, u"Ctrl+N"},   {u"&View", kCommandThemeDay, nullptr},
      {u"&View", kCommandThemeSepia, nullptr},    {u"&View", kCommandThemeNight, nullptr},
      {u"&View", kCommandThemeFollowDesktop, nullptr}, {u"&View", kCommandMarginsNone, nullptr},
      {u"&View", kCommandMarginsNarrow, nullptr}, {u"&View", kCommandMarginsNormal, nullptr},
      {u"&View", kCommandMarginsWide, nullptr},   {u"&View", kCommandColumnNone, nullptr},
      {u"&View", kCommandColumnNarrow, nullptr},  {u"&View", kCommandColumnNormal, nullptr},
      {u"&View", kCommandColumnWide, nullptr},    {u"&View", kCommandSpacing100, nullptr},
      {u"&View", kCommandSpacing115, nullptr},    {u"&View", kCommandSpacing130, nullptr},
      {u"&View", kCommandSpacing150, nullptr},    {u"&View", kCommandLanguageSystem, nullptr},
      {u"&View", kCommandLanguageEnglish, nullptr}, {u"&View", kCommandLanguageHebrew, nullptr},
      {u"&View", kCommandFont, u"Ctrl+F"},
      {u"&View", kCommandReverse, nullptr},       {u"&View", kCommandFullScreen, u"F11"},
      {u"&Go", kCommandToday, u"Ctrl+Home"},      {u"&Go", kCommandNextArticle, u"Right"},
      {u"&Go", kCommandPreviousArticle, u"Left"}, {u"&Go", kCommandNextUnstudied, u"Ctrl+Shift+Right"},
      {u"&Go", kCommandBack, u"Alt+Left"},        {u"&Go", kCommandForward, u"Alt+Right"},
      {u"&Go", kCommandIndex, u"Ctrl+D"},         {u"&Go", kCommandYear, u"Ctrl+Y"},
      {u"&Go", kCommandGoToDate, u"Ctrl+G"},       {u"&Go", kCommandDayStart, nullptr},
      {u"&Help", kCommandAbout, u"F1"},           {u"&Help", kCommandCheckForUpdates, nullptr},
  };
  // Each item is paired with the title of its top menu, so a command moved to another menu fails
  // even if the overall order stays the same.
  std::vector<std::pair<std::u16string, const MenuItem*>> items;
  for (const Menu& menu : MenuBarMenus())
    for (const MenuItem* item : ItemsOf(menu.items)) items.emplace_back(menu.title, item);
  // The loop indexes both lists by the same number and would run past the shorter one, so the test
  // stops here when they differ. A new menu item needs its row in the table at the same place.
  ASSERT_EQ(items.size(), std::size(expected));
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].first, expected[i].menu);
    EXPECT_EQ(items[i].second->command, expected[i].command);
    EXPECT_NE(items[i].second->text, nullptr);
    // No shortcut is treated as empty text on both sides. Wrapping the item's text in a string
    // makes this compare characters and not addresses.
    EXPECT_EQ(items[i].second->shortcut ? std::u16string(items[i].second->shortcut) : u"",
              expected[i].shortcut ? expected[i].shortcut : u"");
    EXPECT_EQ(items[i].second->shownOnly, expected[i].command == kCommandNextArticle ||
                                              expected[i].command == kCommandPreviousArticle)
        << "only the keys the text area takes itself are shown without a binding";
  }
  const struct {
    uint16_t command;
    const char16_t* tooltip;
  } buttons[] = {{110, u"Previous Lesson"}, {108, u"Today"},      {109, u"Next Lesson"}, {40006, u"Choose Font"},
                 {116, u"Find"},            {117, u"Find Again"}, {107, u"Contents"}};
  auto tools = ToolButtons();
  ASSERT_EQ(tools.size(), std::size(buttons));
  for (size_t i = 0; i < tools.size(); ++i) {
    SCOPED_TRACE(i);
    // A button's picture is numbered by its place in the bar, so moving a button means moving its
    // picture too.
    EXPECT_EQ(tools[i].image, static_cast<int>(i));
    // The table gives the commands as plain numbers, so a constant that changes its value fails
    // here even where its name still fits.
    EXPECT_EQ(tools[i].command, buttons[i].command);
    EXPECT_EQ(std::u16string(tools[i].tooltip), buttons[i].tooltip);
  }
}

}  // namespace

}  // namespace dovrel
