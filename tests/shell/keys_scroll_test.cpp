// SPDX-License-Identifier: GPL-3.0-or-later
// Paging and scrolling by keys and by the scroll bar.
#include "shell/navigation.h"
#include "tests/shell/shell_fixture.h"

namespace {

constexpr int kStartRow = 12;

uint32_t WithKeyStep(uint32_t flags, uint32_t field) {
  return (flags & ~kFlagKeyPageStepMask) | field << kFlagKeyPageStepShift;
}

class Paging : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    OpenOn(LongestLesson());
    ASSERT_GT(View().lastTopRow, kStartRow + 16) << "the lesson must be several pages long";
  }
  // Puts the view at `row` with `painted` rows on screen, as the last paint left them.
  void Place(int row, int painted) {
    View().topRow = static_cast<uint16_t>(row);
    View().paintedRows = painted;
  }
};

struct KeyCase {
  const char* name;
  uint16_t key;
  uint32_t stepField;
  int painted;
  int startRow;
  int expectedRow;
};

TEST_F(Paging, KeyTableMovesByTheKeyPageStep) {
  const KeyCase cases[] = {
      {"page down, step 4, 9 rows: half a page", kKeyNext, 4, 9, kStartRow, kStartRow + 4},
      {"page down, step 2, 9 rows: half a page", kKeyNext, 2, 9, kStartRow, kStartRow + 4},
      {"page down, step 1, 9 rows: a page less one", kKeyNext, 1, 9, kStartRow, kStartRow + 8},
      {"page down, step 0, 9 rows: a page less one", kKeyNext, 0, 9, kStartRow, kStartRow + 8},
      {"page up, step 1, 9 rows", kKeyPrior, 1, 9, kStartRow, kStartRow - 8},
      {"page up, step 4, 9 rows", kKeyPrior, 4, 9, kStartRow, kStartRow - 4},
      {"page down, step 1, 1 row: no move", kKeyNext, 1, 1, kStartRow, kStartRow},
      {"down arrow", kKeyDown, 1, 9, kStartRow, kStartRow + 1},
      {"up arrow", kKeyUp, 1, 9, kStartRow, kStartRow - 1},
      {"home from a later row goes to the first", kKeyHome, 1, 9, kStartRow, 0},
      {"home on the first row pages back: stays", kKeyHome, 1, 9, 0, 0},
      {"page up near the start stops at the first row", kKeyPrior, 1, 9, 3, 0},
      // Nothing painted (a window too small for a line): a page is one row,
      // still in the key's direction.
      {"page down, no row painted", kKeyNext, 1, 0, kStartRow, kStartRow + 1},
      {"page up, no row painted", kKeyPrior, 1, 0, kStartRow, kStartRow - 1},
      {"home on the first row, no row painted", kKeyHome, 1, 0, 0, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    app_.flags = WithKeyStep(kDefaultFlags, c.stepField);
    Place(c.startRow, c.painted);
    EXPECT_EQ(Key(c.key), KeyResult::kHandled);
    EXPECT_EQ(View().topRow, c.expectedRow);
  }
}

TEST_F(Paging, EndGoesToTheLastTopLine) {
  Place(0, 9);
  EXPECT_EQ(Key(kKeyEnd), KeyResult::kHandled);
  EXPECT_EQ(View().topRow, View().lastTopRow);
  EXPECT_EQ(Host().scrollBar.position, View().lastTopRow);
  // At the end nothing moves further.
  EXPECT_EQ(Key(kKeyEnd), KeyResult::kHandled);
  EXPECT_EQ(Key(kKeyNext), KeyResult::kHandled);
  EXPECT_EQ(View().topRow, View().lastTopRow);
}

TEST_F(Paging, EndWithLastTopLineZeroStaysPut) {
  Place(0, 9);
  View().lastTopRow = 0;
  EXPECT_EQ(Key(kKeyEnd), KeyResult::kHandled);
  EXPECT_EQ(View().topRow, 0);
}

TEST_F(Paging, KeysOutsideTheTableReturnOneAndChangeNothing) {
  Place(kStartRow, 9);
  uint16_t lesson = app_.currentLesson;
  // Letters, F1, Insert, Escape.
  for (uint16_t key : {uint16_t{'A'}, uint16_t{112}, uint16_t{45}, uint16_t{27}}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Key(key), KeyResult::kNotHandled);
    EXPECT_EQ(View().topRow, kStartRow);
    EXPECT_EQ(app_.currentLesson, lesson);
  }
}

struct BarCase {
  const char* name;
  uint16_t code;
  int16_t thumb;
  int expectedRow;
  int painted = 9;
};

TEST_F(Paging, ScrollBarTableAndThePositionItLeaves) {
  const BarCase cases[] = {
      {"line up", kScrollLineUp, 0, kStartRow - 1},
      {"line down", kScrollLineDown, 0, kStartRow + 1},
      {"page up: painted rows less one", kScrollPageUp, 0, kStartRow - 8},
      {"page down: painted rows less one", kScrollPageDown, 0, kStartRow + 8},
      {"thumb position", kScrollThumbPosition, 25, 25},
      {"thumb track", kScrollThumbTrack, 5, 5},
      {"top", kScrollTop, 0, 0},
      {"bottom: one row only", kScrollBottom, 0, kStartRow + 1},
      {"end of scroll", kScrollEnd, 0, kStartRow},
      {"page up, no row painted", kScrollPageUp, 0, kStartRow - 1, 0},
      {"page down, no row painted", kScrollPageDown, 0, kStartRow + 1, 0},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The bar's page ignores the key page step.
    app_.flags = WithKeyStep(kDefaultFlags, 4);
    Place(kStartRow, c.painted);
    ScrollBar(c.code, c.thumb);
    EXPECT_EQ(View().topRow, c.expectedRow);
    if (c.code != kScrollEnd) {
      EXPECT_EQ(Host().scrollBar.position, c.expectedRow);
      EXPECT_EQ(Host().scrollBar.last, View().lastTopRow);
    }
  }
}

TEST_F(Paging, ThumbBeyondTheEndStopsAtTheLastTopLine) {
  Place(kStartRow, 9);
  ScrollBar(kScrollThumbPosition, 30000);
  EXPECT_EQ(View().topRow, View().lastTopRow);
}

class WithoutScrollBar : public ShellTest {};

TEST_F(WithoutScrollBar, BothBitsClearNoBarIsEverMade) {
  StoreNumber(u"Flags", kDefaultFlags & ~kFlagScrollBarMask);
  Open();
  EXPECT_FALSE(HasScrollBar(app_));
  View().paintedRows = 9;
  Key(kKeyNext);
  EXPECT_EQ(View().topRow, 8) << "the text still scrolls";
  Key(kKeyEnd);
  ScrollBar(kScrollLineUp);
  ScrollBar(kScrollThumbPosition, 3);
  EXPECT_EQ(View().topRow, 3);
  Key(kKeyRight);
  EXPECT_EQ(Host().scrollBarUpdates, 0) << "no bar is ever touched";
}

TEST_F(WithoutScrollBar, EitherBitAloneKeepsTheBarInStep) {
  for (uint32_t bit : {0x40u, 0x80u}) {
    SCOPED_TRACE(bit);
    ForgetSettings();
    StoreNumber(u"Flags", (kDefaultFlags & ~kFlagScrollBarMask) | bit);
    Open();
    Key(kKeyDown);
    Key(kKeyDown);
    EXPECT_TRUE(HasScrollBar(app_));
    EXPECT_EQ(Host().scrollBar.position, 2);
    EXPECT_EQ(Host().scrollBar.last, View().lastTopRow);
    Close();
  }
}

}  // namespace
