// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom, night mode, full screen, copy, Space paging, resizing, and the
// comforts' stored values.
#include "shell/comforts.h"
#include "shell/font_choice.h"
#include "shell/navigation.h"
#include "tests/shell/shell_fixture.h"
#include "view/line_parts.h"
#include "view/reading_text.h"

namespace dovrel {

namespace {

// Runs the reader's comfort commands against a fake host and checks three things: what the view
// shows, what the host was asked to do, and what is stored. Settings are looked up after Close,
// and a second Open proves that the next start uses them. Tests that lay the text out anew
// remember a text offset from OpenDeep and ask TopShows whether it is still in the top line,
// because row numbers change with every new wrapping. Two plain tests cover the size tables
// without a window.
class Comforts : public ShellTest {
 protected:
  // True when the line at the top of the page shows `offset`.
  bool TopShows(int offset) {
    const ViewLine* line = FindFirstVisible(&View()).line;
    // Both ends count, so an offset on the border of two lines is accepted for either.
    return line->textOffset <= offset && offset <= LineEnd(View().text, *line);
  }
  // Opens the longest lesson a few pages down.
  int OpenDeep() {
    OpenOn(LongestLesson());
    for (int i = 0; i < 4; ++i) PressKey(Key::kPageDown);
    // The -1 stands for no text at the top; a test that needs a real place has to check for it.
    return TopTextOffset(&View()).value_or(-1);
  }
};

// Sizes beyond the list come back to its nearest end whatever the distance: 500 stepped down gives
// 96, and 4 stepped up gives 10.
TEST(ZoomSizes, StepThroughTheListAndStopAtItsEnds) {
  struct Case {
    int size, step, next;
  } cases[] = {
      {0, +1, 18},   {0, -1, 14},  // the default counts as 16
      {16, +1, 18},  {18, -1, 16}, {13, +1, 14}, {13, -1, 12},  // off the list: the neighbour
      {32, +1, 36},  {72, +1, 84}, {96, +1, 96},  {10, -1, 10},  // the ends hold
      {500, -1, 96}, {4, +1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.step);
    EXPECT_EQ(NextZoomSize(c.size, c.step), c.next);
  }
}

// The size has a floor of 16, which also serves a height of 0, and 5000 gives no more than 96.
// Between them it moves in steps, so 600 and 640 both give 20.
TEST(ZoomSizes, AFirstWindowsTextSizeFollowsItsHeight) {
  const struct {
    int height, size;
  } cases[] = {{0, 16}, {360, 16}, {600, 20}, {640, 20}, {1000, 32}, {5000, 96}};
  for (const auto& c : cases) EXPECT_EQ(ComfortableFontSize(c.height), c.size) << c.height;
}

TEST_F(Comforts, ZoomKeepsTheTopTextAndStoresTheSize) {
  int offset = OpenDeep();
  ASSERT_GT(offset, 0);
  // Two steps in and one out make one step up: the default, counted as 16, ends at 18.
  for (uint16_t command : {kCommandZoomIn, kCommandZoomIn, kCommandZoomOut}) {
    int repaints = Host().repaints;
    EXPECT_TRUE(Command(command));
    EXPECT_GT(Host().repaints, repaints);
    EXPECT_TRUE(TopShows(offset)) << command;
  }
  EXPECT_EQ(View().font.size, 18);
  Close();
  auto size = Stored(u"FontSize");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->bytes, NumberBytes(18));

  Open();
  EXPECT_EQ(View().font.size, 18) << "the next start uses it";
  EXPECT_TRUE(Command(kCommandActualSize));
  // Actual size goes back to 0, meaning no size chosen, and not to a written 16.
  EXPECT_EQ(View().font.size, 0);
}

// Before, the row number was kept, so that widening jumped paragraphs on.
TEST_F(Comforts, HidePointsKeepsTheTopTextAndIsStored) {
  int offset = OpenDeep();
  EXPECT_TRUE(Command(kCommandHidePoints));
  EXPECT_TRUE(View().hidePoints);
  EXPECT_TRUE(Host().commands[kCommandHidePoints].checked);
  EXPECT_TRUE(TopShows(offset));
  EXPECT_TRUE(Command(kCommandCopy));
  std::u32string plain;
  // The false asks for the text without points; the copy test below passes true for the same
  // lesson with them.
  ASSERT_TRUE(LessonReadingText(View().text, false, &plain));
  EXPECT_EQ(Host().copies.back(), plain) << "the copy leaves them out too";
  Close();
  EXPECT_EQ(Stored(u"HidePoints")->bytes, NumberBytes(1));
  Open();
  EXPECT_TRUE(View().hidePoints) << "the next start lays out with them hidden";
  EXPECT_TRUE(Host().commands[kCommandHidePoints].checked);
}

TEST_F(Comforts, ResizingKeepsTheTextThatStoodAtTheTop) {
  for (int width : {600, 1200, 160}) {
    SCOPED_TRACE(width);
    // Opened afresh for each width, so every offset is taken before that resize and not after an
    // earlier one.
    int offset = OpenDeep();
    OnSize(app_, Host(), width, height_);
    EXPECT_TRUE(TopShows(offset));
    // A new wrapping puts the same text on another row, and the scroll bar has to be told of it.
    EXPECT_EQ(Host().scrollBar.position, View().topRow);
  }
}

TEST_F(Comforts, SpaceAndShiftSpacePageOnAndBack) {
  OpenOn(LongestLesson());
  int page = PageRows(View());
  // With a page of one row, paging could not be told from moving by a line.
  ASSERT_GT(page, 1);
  PressKey(Key::kSpace);
  EXPECT_EQ(View().topRow, page);
  PressKey(Key::kSpace);
  EXPECT_EQ(View().topRow, 2 * page);
  PressKey(Key::kShiftSpace);
  EXPECT_EQ(View().topRow, page);
}

TEST_F(Comforts, NightModeTogglesShowsAtOnceAndIsStored) {
  Open();
  // The whole list is compared: the theme is set exactly once while opening, so a night start
  // further down never shows day colours first.
  ASSERT_EQ(Host().themes, std::vector<ColourTheme>{ColourTheme::kDay}) << "nothing stored: off on the fake's light desktop";
  Close();
  EXPECT_FALSE(Stored(u"NightMode")) << "a value never set stays unwritten";

  Open();
  EXPECT_TRUE(Command(kCommandNightMode));
  EXPECT_EQ(Host().themes.back(), ColourTheme::kNight);
  EXPECT_TRUE(Host().commands[kCommandNightMode].checked);
  Close();
  ASSERT_TRUE(Stored(u"NightMode"));
  EXPECT_EQ(Stored(u"NightMode")->bytes, NumberBytes(1));

  Open();
  EXPECT_EQ(Host().themes, std::vector<ColourTheme>{ColourTheme::kNight});
  EXPECT_TRUE(Host().commands[kCommandNightMode].checked);
  Command(kCommandNightMode);
  Close();
  EXPECT_EQ(Stored(u"NightMode")->bytes, NumberBytes(0)) << "turned off, it is written as off";
}

TEST_F(Comforts, FullScreenTurnsTheWindowsStateOver) {
  Open();
  Command(kCommandFullScreen);
  Command(kCommandFullScreen);
  // The second request is the opposite of the first, so the state must be remembered between the
  // two commands.
  EXPECT_EQ(Host().fullScreenRequests, (std::vector<bool>{true, false}));
}

TEST_F(Comforts, CopyHandsTheLessonTextOver) {
  Open();
  EXPECT_TRUE(Command(kCommandCopy));
  std::u32string pointed;
  ASSERT_TRUE(LessonReadingText(View().text, true, &pointed));
  EXPECT_EQ(Host().copies, std::vector<std::u32string>{pointed});
}

TEST_F(Comforts, TheWindowsPlaceIsStoredAndReadBack) {
  Open();
  // The negative left edge, as on a screen left of the main one, checks that the sign survives
  // being stored.
  Host().windowPlacement = {-20, 30, 800, 600, 1};
  Close();
  Open();
  EXPECT_EQ(app_.window.left, -20);
  EXPECT_EQ(app_.window.top, 30);
  EXPECT_EQ(app_.window.width, 800);
  EXPECT_EQ(app_.window.height, 600);
  EXPECT_EQ(app_.window.maximized, 1);

  // Without this the good place saved by the first half would still be there.
  ForgetSettings();
  StoreNumber(u"WindowWidth", 0);  // damaged: no place at all
  StoreNumber(u"WindowHeight", 500);
  Open();
  // The stored height of 500 is sound by itself, yet a width of 0 discards the whole place.
  EXPECT_EQ(app_.window.height, 0);
  Close();
  EXPECT_FALSE(Stored(u"WindowLeft"));
}

}  // namespace

}  // namespace dovrel
