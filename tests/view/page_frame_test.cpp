// SPDX-License-Identifier: GPL-3.0-or-later
// Margins, a readable column and line spacing around the laid-out text.
#include "view/page_frame.h"
#include "view/paint.h"
#include "view/scroll.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

// Compares whole entries byte by byte, so a field added to ViewLine is covered without a change
// here; a pointer field would be compared by address. The sizes are checked first because the loop
// indexes both tables by the length of a.
bool SameLines(const std::vector<ViewLine>& a, const std::vector<ViewLine>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::memcmp(&a[i], &b[i], sizeof(ViewLine)) != 0) return false;
  return true;
}

// Paragraphs long enough to wrap in any column.
std::vector<Record> LongLesson() {
  // Each paragraph is 60 * 12 = 720 characters, 5760 pixels at 8 each, far wider than the views
  // used here, and six of them fill more than a page.
  std::vector<Record> records;
  std::string words;
  for (int i = 0; i < 60; ++i) words += "abcd efg hi ";
  for (int i = 0; i < 6; ++i) records.push_back(Record{0x01, 0, words});
  return records;
}

class PageFrameTest : public ViewTest {};

TEST(PlaceColumn, MarginsAndColumnsByTable) {
  const PixelRect area{10, 20, 810, 620};  // 800 x 600
  // The frame's values are the margin in percent of the row height, its minimum in pixels, the
  // column in characters and the line spacing in percent. With a row of 20 and characters of 8, a
  // margin of 25 gives 5 and the minimum 12 wins. A column of 50 is 400 wide, centred in the 760
  // left between margins of 20: 30 + 180 = 210. A huge margin stops at a quarter of the area on
  // each side, 200 across and 150 down.
  const struct {
    const char* name;
    PageFrame frame;
    PixelRect column;
  } cases[] = {
      {"nothing: the whole area", {0, 0, 0, 0}, area},
      {"a minimum alone makes no margin", {0, 12, 0, 0}, area},
      {"a margin of one row", {100, 0, 0, 0}, {30, 40, 790, 600}},
      {"the minimum wins over a small margin", {25, 12, 0, 0}, {22, 32, 798, 608}},
      {"a column centred with margins around", {100, 0, 50, 0}, {210, 40, 610, 600}},
      {"a column wider than the room takes the room", {100, 0, 200, 0}, {30, 40, 790, 600}},
      {"a huge margin keeps half of each side", {10000, 0, 0, 0}, {210, 170, 610, 470}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PixelRect got = PlaceColumn(area, c.frame, 20, 8);
    EXPECT_EQ(got.left, c.column.left);
    EXPECT_EQ(got.top, c.column.top);
    EXPECT_EQ(got.right, c.column.right);
    EXPECT_EQ(got.bottom, c.column.bottom);
  }
}

TEST(PlaceColumn, LineSpacingRoundsToWholePixels) {
  // Rounds to the nearest pixel, halves upwards: 115 percent of 16 is 18.4 and gives 18, 130
  // percent is 20.8 and gives 21, 150 percent of 15 is 22.5 and gives 23. A spacing of 0 means the
  // same as 100.
  const struct {
    int spacing, height, row;
  } cases[] = {{0, 16, 16}, {100, 16, 16}, {115, 16, 18}, {130, 16, 21}, {150, 16, 24}, {150, 15, 23}};
  for (const auto& c : cases) EXPECT_EQ(SpacedRowHeight(c.height, PageFrame{0, 0, 0, c.spacing}), c.row) << c.spacing;
}

// A stored margin and column of 0 must leave every line where it always was.
TEST_F(PageFrameTest, AZeroFrameGivesTodaysLinesExactly) {
  MakeView(300, 200, 16, TestSurfaceMetrics(), 3, 5);
  ASSERT_EQ(Load(LongLesson()), LayoutResult::kDone);
  std::vector<ViewLine> before = Lines();
  int lastTop = view->lastTopRow;
  // The minimum of 12 is set on purpose: with a margin of 0 it must have no effect. A spacing of
  // 100 likewise leaves the row height alone.
  ASSERT_EQ(SetViewFrame(view, PageFrame{0, 12, 0, 100}), LayoutResult::kDone);
  EXPECT_TRUE(SameLines(Lines(), before));
  EXPECT_EQ(view->lastTopRow, lastTop);
  EXPECT_EQ(view->left, 3);
  EXPECT_EQ(view->width, 300);
}

TEST_F(PageFrameTest, EveryLineStaysInsideItsColumnAndTheColumnFollowsTheFont) {
  MakeView(1000, 400, 16);
  ASSERT_EQ(Load(LongLesson()), LayoutResult::kDone);
  ASSERT_EQ(SetViewFrame(view, PageFrame{100, 0, 40, 0}), LayoutResult::kDone);
  // The margin is one row of 16 on each side, leaving 968; the column of 320 is centred in that,
  // at 16 + 324 = 340, the same as centring it in the full 1000.
  EXPECT_EQ(view->width, 40 * 8);
  EXPECT_EQ(view->left, (1000 - 320) / 2);
  EXPECT_EQ(view->top, 16);
  EXPECT_EQ(view->height, 400 - 32);
  for (const ViewLine& line : Lines()) {
    EXPECT_GE(line.x, view->left);
    EXPECT_LE(line.x + line.width, view->left + view->width);
  }
  // A larger font: a wider margin; the column counts the same characters.
  FontDescription larger = view->font;
  // Only the size changes. The test surface's characters stay 8 wide, so the column keeps its 320
  // pixels while the margin follows the row height from 16 to 24.
  larger.size = 24;
  SetViewFont(view, &larger);
  EXPECT_EQ(view->top, 24);
  EXPECT_EQ(view->width, 40 * 8);
}

TEST_F(PageFrameTest, LineSpacingMakesTallerRowsAndFewerOfThemAPage) {
  MakeView(300, 200, 16);
  ASSERT_EQ(Load(LongLesson()), LayoutResult::kDone);
  PaintArticleView(view, true);
  // Saved now because the second paint overwrites paintedRows.
  int singleRows = view->paintedRows;
  ASSERT_EQ(SetViewFrame(view, PageFrame{0, 0, 0, 150}), LayoutResult::kDone);
  for (const ViewLine& line : Lines()) EXPECT_EQ(line.height, 24);
  PaintArticleView(view, true);
  // Only whole rows count: 200 / 16 gives 12, and at 150 percent the rows are 24 high and 200 / 24
  // gives 8.
  EXPECT_EQ(singleRows, 200 / 16);
  EXPECT_EQ(view->paintedRows, 200 / 24);
}

// The margins are paper: an erase covers the whole area, not the column only.
TEST_F(PageFrameTest, PaintingErasesTheMarginsAndDrawsInsideTheColumn) {
  MakeView(400, 300, 16);
  ASSERT_EQ(Load(LongLesson()), LayoutResult::kDone);
  ASSERT_EQ(SetViewFrame(view, PageFrame{100, 0, 20, 0}), LayoutResult::kDone);
  // Drops what was recorded so far, so that fills[0] is the erase of the paint that follows.
  ClearTestSurfaceRecords(surface);
  PaintArticleView(view, true);
  std::vector<TestDrawRecord> fills = Drawn(kDrawFill);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].rect.left, 0);
  EXPECT_EQ(fills[0].rect.top, 0);
  EXPECT_EQ(fills[0].rect.right, 400);
  EXPECT_EQ(fills[0].rect.bottom, 300);
  // The margin is 16 and the column 20 * 8 = 160 wide, so all text has to lie within that column
  // and between 16 and 284 from the top.
  for (const TestDrawRecord& text : Drawn(kDrawText)) {
    EXPECT_GE(text.rect.left, view->left);
    EXPECT_LE(text.rect.right, view->left + view->width);
    EXPECT_GE(text.rect.top, 16);
    EXPECT_LE(text.rect.bottom, 300 - 16);
  }
}

}  // namespace

}  // namespace dovrel
