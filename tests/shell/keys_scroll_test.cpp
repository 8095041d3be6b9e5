// SPDX-License-Identifier: GPL-3.0-or-later
// Paging and scrolling by keys and by the scroll bar.
#include "shell/navigation.h"
#include "tests/shell/shell_fixture.h"

namespace dovrel {

namespace {

// Moves the view by key or scroll bar and compares the top row with rows worked out by hand. A
// page is measured in the rows last painted, so Place sets that count along with the top row, and
// the expected rows do not depend on font or window size. Start row 12 leaves room for the longest
// page used here, eight rows, in both directions. The WithoutScrollBar tests instead store their
// flags before the window opens, because the flags are read at the start.
constexpr int kStartRow = 12;

// The old step is cleared before the new one is put in; otherwise the two would mix. The other
// flags are kept. The field is not masked here, so it must fit its bits.
uint32_t WithKeyStep(uint32_t flags, uint32_t field) {
  return (flags & ~kFlagKeyPageStepMask) | field << kFlagKeyPageStepShift;
}

class Paging : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    OpenOn(LongestLesson());
    // The last top row must lie beyond 28, so that the largest row the tables expect, 25, is never
    // cut short by the end of the text.
    ASSERT_GT(View().lastTopRow, kStartRow + 16) << "the lesson must be several pages long";
  }
  // Puts the view at `row` with `painted` rows on screen, as the last paint left them.
  void Place(int row, int painted) {
    // Written straight into the view, so the scroll bar is not told; it catches up with the move
    // that follows.
    View().topRow = static_cast<uint16_t>(row);
    View().paintedRows = painted;
  }
};

struct KeyCase {
  const char* name;
  Key key;
  uint32_t stepField;
  int painted;
  int startRow;
  int expectedRow;
};

TEST_F(Paging, KeyTableMovesByTheKeyPageStep) {
  // With 9 rows painted, step fields 2 and 4 both move 9 / 2 = 4 rows, while 0 and 1 move 9 - 1 =
  // 8. With one row painted, a page less one is 0 and the view stays.
  const KeyCase cases[] = {
      {"page down, step 4, 9 rows: half a page", Key::kPageDown, 4, 9, kStartRow, kStartRow + 4},
      {"page down, step 2, 9 rows: half a page", Key::kPageDown, 2, 9, kStartRow, kStartRow + 4},
      {"page down, step 1, 9 rows: a page less one", Key::kPageDown, 1, 9, kStartRow, kStartRow + 8},
      {"page down, step 0, 9 rows: a page less one", Key::kPageDown, 0, 9, kStartRow, kStartRow + 8},
      {"page up, step 1, 9 rows", Key::kPageUp, 1, 9, kStartRow, kStartRow - 8},
      {"page up, step 4, 9 rows", Key::kPageUp, 4, 9, kStartRow, kStartRow - 4},
      {"page down, step 1, 1 row: no move", Key::kPageDown, 1, 1, kStartRow, kStartRow},
      {"down arrow", Key::kDown, 1, 9, kStartRow, kStartRow + 1},
      {"up arrow", Key::kUp, 1, 9, kStartRow, kStartRow - 1},
      {"home from a later row goes to the first", Key::kHome, 1, 9, kStartRow, 0},
      {"home on the first row pages back: stays", Key::kHome, 1, 9, 0, 0},
      {"page up near the start stops at the first row", Key::kPageUp, 1, 9, 3, 0},
      // Nothing painted (a window too small for a line): a page is one row,
      // still in the key's direction.
      {"page down, no row painted", Key::kPageDown, 1, 0, kStartRow, kStartRow + 1},
      {"page up, no row painted", Key::kPageUp, 1, 0, kStartRow, kStartRow - 1},
      {"home on the first row, no row painted", Key::kHome, 1, 0, 0, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built from the default flags each time, so no case inherits the step of the one before.
    app_.flags = WithKeyStep(kDefaultFlags, c.stepField);
    Place(c.startRow, c.painted);
    PressKey(c.key);
    EXPECT_EQ(View().topRow, c.expectedRow);
  }
}

TEST_F(Paging, EndGoesToTheLastTopLine) {
  Place(0, 9);
  PressKey(Key::kEnd);
  EXPECT_EQ(View().topRow, View().lastTopRow);
  EXPECT_EQ(Host().scrollBar.position, View().lastTopRow);
  // At the end nothing moves further.
  PressKey(Key::kEnd);
  PressKey(Key::kPageDown);
  EXPECT_EQ(View().topRow, View().lastTopRow);
}

TEST_F(Paging, EndWithLastTopLineZeroStaysPut) {
  Place(0, 9);
  // Zero is a valid last top row, for a text that has no further row to start from; End must then
  // land on row 0.
  View().lastTopRow = 0;
  PressKey(Key::kEnd);
  EXPECT_EQ(View().topRow, 0);
}

// The thumb value matters only to the two thumb actions; the others pass 0. The painted count
// comes last so that only the cases with nothing painted need to give it.
struct BarCase {
  const char* name;
  ScrollAction action;
  int16_t thumb;
  int expectedRow;
  int painted = 9;
};

TEST_F(Paging, ScrollBarTableAndThePositionItLeaves) {
  // Top and bottom are not mirror images: top goes to row 0, but bottom moves just one row, from
  // 12 to 13, unlike the End key.
  const BarCase cases[] = {
      {"line up", ScrollAction::kLineUp, 0, kStartRow - 1},
      {"line down", ScrollAction::kLineDown, 0, kStartRow + 1},
      {"page up: painted rows less one", ScrollAction::kPageUp, 0, kStartRow - 8},
      {"page down: painted rows less one", ScrollAction::kPageDown, 0, kStartRow + 8},
      {"thumb position", ScrollAction::kThumbPosition, 25, 25},
      {"thumb track", ScrollAction::kThumbTrack, 5, 5},
      {"top", ScrollAction::kTop, 0, 0},
      {"bottom: one row only", ScrollAction::kBottom, 0, kStartRow + 1},
      {"page up, no row painted", ScrollAction::kPageUp, 0, kStartRow - 1, 0},
      {"page down, no row painted", ScrollAction::kPageDown, 0, kStartRow + 1, 0},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The bar's page ignores the key page step.
    app_.flags = WithKeyStep(kDefaultFlags, 4);
    Place(kStartRow, c.painted);
    ScrollBar(c.action, c.thumb);
    EXPECT_EQ(View().topRow, c.expectedRow);
    EXPECT_EQ(Host().scrollBar.position, c.expectedRow);
    EXPECT_EQ(Host().scrollBar.last, View().lastTopRow);
  }
}

TEST_F(Paging, ThumbBeyondTheEndStopsAtTheLastTopLine) {
  Place(kStartRow, 9);
  // The largest thumb value is an int16_t, and 30000 still fits, so what is tested is the limit at
  // the last top row and not a number that wrapped.
  ScrollBar(ScrollAction::kThumbPosition, 30000);
  EXPECT_EQ(View().topRow, View().lastTopRow);
}

class WithoutScrollBar : public ShellTest {};

TEST_F(WithoutScrollBar, BothBitsClearNoBarIsEverMade) {
  StoreNumber(u"Flags", kDefaultFlags & ~kFlagScrollBarMask);
  Open();
  EXPECT_FALSE(HasScrollBar(app_));
  // Set by hand so that the page is known: 9 - 1 = 8 rows down from the first.
  View().paintedRows = 9;
  PressKey(Key::kPageDown);
  EXPECT_EQ(View().topRow, 8) << "the text still scrolls";
  PressKey(Key::kEnd);
  ScrollBar(ScrollAction::kLineUp);
  // A thumb position is absolute, so the row is 3 wherever End and the line up left the view.
  ScrollBar(ScrollAction::kThumbPosition, 3);
  EXPECT_EQ(View().topRow, 3);
  PressKey(Key::kRight);
  EXPECT_EQ(Host().scrollBarUpdates, 0) << "no bar is ever touched";
}

TEST_F(WithoutScrollBar, EitherBitAloneKeepsTheBarInStep) {
  for (uint32_t bit : {0x40u, 0x80u}) {
    SCOPED_TRACE(bit);
    // Close stores values of its own, so they are forgotten before the next bit is tried; the two
    // Down keys then start from row 0.
    ForgetSettings();
    StoreNumber(u"Flags", (kDefaultFlags & ~kFlagScrollBarMask) | bit);
    Open();
    PressKey(Key::kDown);
    PressKey(Key::kDown);
    EXPECT_TRUE(HasScrollBar(app_));
    EXPECT_EQ(Host().scrollBar.position, 2);
    EXPECT_EQ(Host().scrollBar.last, View().lastTopRow);
    Close();
  }
}

}  // namespace

}  // namespace dovrel
