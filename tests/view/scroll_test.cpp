// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/scroll.h"
#include "view_fixture.h"

namespace dovrel {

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
  EXPECT_EQ(ComputeLastTopRow(view), std::nullopt);
  EXPECT_EQ(ComputeLastTopRow(nullptr), std::nullopt);
}

TEST_F(ScrollTest, TopLineForAnOffsetCountsGapRows) {
  MakeView(100, 100, 15);
  LoadRows(20, 2);  // every second line has a gap: rows 0,1,(2),3,4,(5),...
  EXPECT_TRUE(SetTopRowForOffset(view, Offset(3) + 1));
  EXPECT_EQ(view->topRow, 4);
  EXPECT_TRUE(SetTopRowForOffset(view, Offset(2)));
  EXPECT_EQ(view->topRow, 3);
  EXPECT_TRUE(SetTopRowForOffset(view, Offset(19) + 2));  // the last line: clamped
  EXPECT_EQ(view->topRow, view->lastTopRow);
  view->topRow = 2;
  EXPECT_FALSE(SetTopRowForOffset(view, 60000));
  EXPECT_EQ(view->topRow, 2);
}

// The scrolling cases themselves are the row engine's (row_table_test.cpp).
TEST_F(ScrollTest, AViewWithoutTextHasNothingToPaint) {
  MakeView(100, 100, 15);
  EXPECT_EQ(ScrollViewRows(*view, 0, Repaint::kAlways, false), ScrollOutcome::kNothingToPaint);
  EXPECT_EQ(ScrollViewRows(*view, 1, Repaint::kNone, true), ScrollOutcome::kUnmoved) << "no rows: at the end";
}

}  // namespace

}  // namespace dovrel
