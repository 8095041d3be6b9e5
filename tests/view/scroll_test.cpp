// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/scroll.h"
#include "view_fixture.h"

namespace {

class ScrollTest : public ViewTest {
 protected:
  // `count` one-line paragraphs of height 15, every `gapEvery`-th with a gap.
  void LoadRows(int count, int gapEvery = 0) {
    std::vector<Record> records;
    for (int i = 0; i < count; ++i)
      records.push_back(Record{static_cast<uint8_t>(gapEvery && i % gapEvery == gapEvery - 1 ? 0x81 : 0x01), 0, "ab"});
    ASSERT_EQ(Load(records), LayoutResult::kDone);
  }
};

TEST_F(ScrollTest, LastTopLineLeavesTheViewFull) {
  MakeView(100, 100, 15);
  LoadRows(20);
  EXPECT_EQ(view->rowCount, 20);
  EXPECT_EQ(view->lastTopRow, 20 - 6);  // six whole rows of 15 in 100
  EXPECT_EQ(ComputeLastTopRow(view), 14);

  LoadRows(5);
  EXPECT_EQ(view->lastTopRow, 0);  // fits the view

  // Rows from the end: a line (15), its gap row (15), ... 100 holds three
  // lines with their gaps and one more row that does not count whole.
  LoadRows(20, 1);
  EXPECT_EQ(view->rowCount, 39);
  EXPECT_EQ(view->lastTopRow, 39 - 6);
}

TEST_F(ScrollTest, LastTopLineNeedsLines) {
  MakeView(100, 100, 15);
  EXPECT_EQ(ComputeLastTopRow(view), kViewMissing);
  EXPECT_EQ(ComputeLastTopRow(nullptr), kViewMissing);
}

TEST_F(ScrollTest, TopLineForAnOffsetCountsGapRows) {
  MakeView(100, 100, 15);
  LoadRows(20, 2);  // every second line has a gap: rows 0,1,(2),3,4,(5),...
  EXPECT_EQ(SetTopRowForOffset(view, Offset(3) + 1), 1);
  EXPECT_EQ(view->topRow, 4);
  EXPECT_EQ(SetTopRowForOffset(view, Offset(2)), 1);
  EXPECT_EQ(view->topRow, 3);
  EXPECT_EQ(SetTopRowForOffset(view, Offset(19) + 2), 1);  // the last line: clamped
  EXPECT_EQ(view->topRow, view->lastTopRow);
  view->topRow = 2;
  EXPECT_EQ(SetTopRowForOffset(view, 60000), 0);
  EXPECT_EQ(view->topRow, 2);
}

struct ScrollCase {
  int from;
  int delta;
  int repaint;
  bool clamp;
  int result;
  int to;
};

TEST_F(ScrollTest, ScrollingMovesAndClamps) {
  MakeView(100, 100, 15);
  LoadRows(20);  // rows 20, last top row 14
  const ScrollCase cases[] = {
      {3, -5, 0, true, 3, 0},      // below 0
      {0, -1, 1, true, 1, 0},      // nothing moved
      {14, 6, 0, true, 1, 14},     // at the last top row, moving down is refused
      {12, 6, 0, true, 3, 18},     // a page may pass the last top row ...
      {18, 1, 0, true, 1, 18},     // ... and the next one is refused
      {12, 20, 0, false, 3, 14},   // past the row count: the last top row
      {16, 2, 0, false, 3, 18},    // unclamped within the rows
      {5, 2, 1, true, 0, 7},       // repaint: the painter's result
      {5, 0, 2, true, 0, 5},       // repaint other than 1 paints even without a move
  };
  for (const ScrollCase& c : cases) {
    view->topRow = static_cast<uint16_t>(c.from);
    EXPECT_EQ(ScrollViewRows(view, c.delta, c.repaint, c.clamp), c.result) << c.from << " by " << c.delta;
    EXPECT_EQ(view->topRow, c.to) << c.from << " by " << c.delta;
  }
  EXPECT_EQ(ScrollViewRows(nullptr, 1, 0, true), kViewMissing);
}

}  // namespace
