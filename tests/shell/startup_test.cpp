// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the today switch, the shared options, the text area, and the
// Flags bits a run keeps.
#include "shell/startup.h"
#include "shell/commands.h"
#include "shell/font_choice.h"
#include "tests/shell/shell_fixture.h"

namespace dovrel {

namespace {

// Runs start-up on the fake host and checks what a run takes from the settings store and what it
// leaves there. A test typically puts values into the store, opens a run, drives it with keys,
// taps, commands or activations, then looks at the app state, the view, the host's list of
// requests or the stored bytes. Values go in before Open, because the options are read at start.
// Cases that need a clean store call ForgetSettings first, which ends the open run and empties the
// store.
constexpr uint16_t kPickedLesson = 50;
// Every bit of Flags that the program does not interpret.
constexpr uint32_t kBitsWithoutMeaning = 0x688FF73B;

class Startup : public ShellTest {
 protected:
  // The lesson number goes in together with the by-hand flag, so that a remembered start has a
  // hand-picked lesson to come back to.
  void StorePickedLesson() {
    StoreNumber(u"Lesson", kPickedLesson);
    StoreNumber(u"Flags", kDefaultFlags | kFlagChosenByHand);
  }
};

TEST_F(Startup, TodaySwitchOverridesTheLessonPickedByHand) {
  // Were today's lesson also 50, both kinds of start would show the same lesson and the loop could
  // not tell them apart.
  ASSERT_NE(TodaysLesson(), kPickedLesson);
  for (StartOn startOn : {StartOn::kToday, StartOn::kRememberedLesson}) {
    bool today = startOn == StartOn::kToday;
    SCOPED_TRACE(today ? "today" : "remembered");
    ForgetSettings();
    StorePickedLesson();
    Open(startOn);
    EXPECT_EQ(app_.todaySwitch, today ? 1 : 0);
    EXPECT_EQ(app_.currentLesson, today ? TodaysLesson() : kPickedLesson);
  }
}

TEST_F(Startup, FlagsBitsWithoutMeaningSurviveARun) {
  const uint32_t stored = kDefaultFlags | kBitsWithoutMeaning;
  StoreNumber(u"Flags", stored);
  Open();
  PressKey(Key::kPageDown);
  PressKey(Key::kRight);
  // Reversed twice, so that the second command puts back what the first changed and the expected
  // flags need not allow for it.
  Command(kCommandReverse);
  Command(kCommandReverse);
  Tap(View().left + 2, View().top + 2);
  EXPECT_EQ(Close(), 0);
  auto flags = Stored(u"Flags");
  ASSERT_TRUE(flags);
  // The run may add kFlagChosenByHand and nothing else; the other stored bits have to come back as
  // they were.
  EXPECT_EQ(flags->bytes, NumberBytes(stored | kFlagChosenByHand));
}

TEST_F(Startup, SharedOptionsAreReadOnceAtStart) {
  StoreSharedOption(u"IgnoreActivate", 1);
  StoreSharedOption(u"FullScreen", 1);
  // 0 is the opposite of this option's default, so finding 0 after Open shows that the stored
  // value was used.
  StoreSharedOption(u"AllowSipInHebrewSearch", 0);
  StoreSharedOption(u"MenuBarOnBottom", 1);
  Open();
  EXPECT_EQ(app_.startup.ignoreActivate, 1);
  EXPECT_EQ(app_.startup.fullScreen, 1);
  EXPECT_EQ(app_.startup.searchInputPanel, 0);
  EXPECT_EQ(app_.menuBarAtBottom, 1);
  ForgetSettings();
  Open();
  EXPECT_EQ(app_.startup.searchInputPanel, 1) << "the input-panel option defaults to on";
  EXPECT_EQ(app_.menuBarAtBottom, 0);
}

// A gutter no window could hold, or one below 0, does not overflow the
// text-area and tap arithmetic.
TEST_F(Startup, TheGutterIsHeldToWhatATextAreaCanHold) {
  // The stored number is taken as signed and held to 0 through 32767: 0x80000000 and -100 are
  // negative and become 0, 0x7fffffff and 40000 come down to 32767, and 12 stays 12.
  const struct {
    uint32_t stored;
    int32_t gutter;
  } cases[] = {{0x7fffffff, 32767}, {0x80000000, 0}, {40000, 32767}, {static_cast<uint32_t>(-100), 0}, {12, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ForgetSettings();
    StoreSharedOption(u"SurroundingGutter", c.stored);
    Open();
    EXPECT_EQ(app_.gutter, c.gutter);
    View().paintedRows = 9;
    // No expectation follows: the resize and the two taps only have to get through their
    // arithmetic with the extreme gutters.
    OnSize(app_, Host(), 300, 400);
    Tap(View().left + 5, View().top + 5);
    Tap(0, 0);
  }
}

TEST_F(Startup, TheViewIsTheTextAreaLessTheGutter) {
  for (int g : {0, 12}) {
    SCOPED_TRACE(g);
    ForgetSettings();
    StoreSharedOption(u"SurroundingGutter", g);
    Open();
    EXPECT_EQ(View().left, g);
    EXPECT_EQ(View().top, g);
    // The gutter comes off both sides: at 12 the 240 by 300 area leaves 216 by 276, and after the
    // resize to 300 by 400 it leaves 276 by 376.
    EXPECT_EQ(View().width, width_ - 2 * g);
    EXPECT_EQ(View().height, height_ - 2 * g);
    OnSize(app_, Host(), 300, 400);
    EXPECT_EQ(View().width, 300 - 2 * g);
    EXPECT_EQ(View().height, 400 - 2 * g);
  }
}

// The row saved at exit is laid out at the size it was saved at, so start
// after start it shows the same text at the top.
TEST_F(Startup, TheStoredRowComesBackAsTheSameTextAtTheTop) {
  const struct {
    uint16_t lesson;
    int gutter;
    uint16_t row;
  } cases[] = {{120, 20, 74}, {120, 0, 74}, {1, 5, 12}, {LongestLesson(), 33, 150}, {200, 1, 30}, {63, 7, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lesson " << c.lesson << ", gutter " << c.gutter);
    ForgetSettings();
    StoreSharedOption(u"SurroundingGutter", c.gutter);
    OpenOn(c.lesson);
    // The thumb position is the top row itself; the check after it makes sure that the end of the
    // lesson did not hold the row back.
    ScrollBar(ScrollAction::kThumbPosition, c.row);
    ASSERT_EQ(View().topRow, c.row) << "the lesson runs past the row";
    const std::optional<uint16_t> text = TopTextOffset(&View());
    // Three restarts in a row, because a row that shifted a little at each save and load would
    // drift further with each one.
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE(start);
      Close();
      ASSERT_TRUE(Stored(u"LastPosition"));
      EXPECT_EQ(Stored(u"LastPosition")->bytes, NumberBytes(c.row));
      // Open defaults to the remembered lesson, so both the lesson and the row come from the store
      // here.
      Open();
      EXPECT_EQ(View().topRow, c.row);
      EXPECT_EQ(TopTextOffset(&View()), text);
    }
  }
}

TEST_F(Startup, ActivationKeepsFullScreenOnlyInFullScreenMode) {
  const struct {
    const char* name;
    int32_t fullScreen, ignoreActivate;
    bool asks;
  } cases[] = {
      {"full-screen mode", 1, 0, true},
      {"normal mode", 0, 0, false},
      {"activation left to the platform", 1, 1, false},
  };
  // One run serves all the cases: the options are set in app_ directly, and the request list is
  // cleared before each activation.
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Host().fullScreenRequests.clear();
    app_.startup.fullScreen = c.fullScreen;
    app_.startup.ignoreActivate = c.ignoreActivate;
    OnActivate(app_, Host());
    EXPECT_EQ(Host().fullScreenRequests, c.asks ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

// Activations of a run in full-screen mode: the About box closed, the window
// brought back from behind, a second start handing over.
TEST_F(Startup, FullScreenLeftWithF11StaysLeftForTheRun) {
  StoreSharedOption(u"FullScreen", 1);
  Open();
  OnActivate(app_, Host());
  ASSERT_TRUE(Host().IsFullScreen());
  Command(kCommandFullScreen);
  // After three more activations the list still has to hold just the request to enter and the one
  // to leave.
  for (int i = 0; i < 3; ++i) OnActivate(app_, Host());
  EXPECT_EQ(Host().fullScreenRequests, (std::vector<bool>{true, false})) << "activation leaves it out";
  Command(kCommandFullScreen);
  EXPECT_TRUE(Host().IsFullScreen()) << "F11 brings it back";
  OnActivate(app_, Host());
  EXPECT_TRUE(Host().IsFullScreen());
  // The store is not emptied, so FullScreen is still 1. The list expected below has a single
  // request, with none carried over from the run before.
  Open();
  OnActivate(app_, Host());
  EXPECT_EQ(Host().fullScreenRequests, std::vector<bool>{true}) << "a new run starts in full-screen mode again";
}

}  // namespace

}  // namespace dovrel
