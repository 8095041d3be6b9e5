// SPDX-License-Identifier: GPL-3.0-or-later
// The laid-out page of real lessons: its rows cover the text once in reading
// order and stay in the column, and what the highlight and the selection
// box is what painting drew from it.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "view/highlight.h"
#include "view/paint.h"
#include "view/reading_text.h"
#include "view/screen_runs.h"
#include "view/selection.h"
#include "view/text_hit.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

struct Case {
  int lesson;
  int width;
  PageFrame frame;
};

// A lesson with a column word in each direction, one with a left-to-right
// heading line, the last; at two widths, one with margins and a column.
const Case kCases[] = {
    {1, 240, {}}, {120, 240, {}}, {245, 240, {}}, {1, 480, {50, 11, 40, 150}}, {120, 480, {}}, {245, 480, {}},
};

using Box = std::array<int, 4>;  // left, top, right, bottom

class PageModel : public ViewTest {
 protected:
  void Open(const Case& c, int height) {
    SetResourceTable(BuiltInResources());
    MakeView(c.width, height);
    SetViewFrame(view, c.frame);
    ASSERT_EQ(LoadViewText(view, LessonText(LoadPackedText(c.lesson, nullptr))), LayoutResult::kDone);
  }

  const TextPage& Page() const { return view->page; }

  // The record holding byte `at`: its index and whether it reads right to left.
  std::pair<int, bool> RecordOf(size_t at) const {
    int index = 0;
    for (size_t pos = 0; view->text[pos]; ++index) {
      size_t end = pos + 2 + std::strlen(reinterpret_cast<const char*>(view->text + pos + 2));
      if (at < end) return {index, (view->text[pos] & kStyleRightToLeft) != 0};
      pos = end + 1;
    }
    return {-1, false};
  }

  std::vector<Box> Fills(Colour colour) const {
    std::vector<Box> out;
    for (const TestDrawRecord& r : Drawn(kDrawFill))
      if (r.colour == colour) out.push_back({r.rect.left, r.rect.top, r.rect.right, r.rect.bottom});
    return out;
  }
};

TEST_F(PageModel, RowsCoverTheTextOnceInReadingOrderAndRunsStayInTheColumn) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("lesson " + std::to_string(c.lesson) + " at " + std::to_string(c.width));
    Open(c, 320);
    const TextPage& page = Page();
    ASSERT_EQ(page.rows.size(), view->rowCount);
    std::vector<int> covered(UINT16_MAX + 1, 0);  // rows per byte
    const PageRow* previous = nullptr;
    const PageRow* previousText = nullptr;
    for (const PageRow& row : page.rows) {
      if (previous) {
        EXPECT_EQ(row.top, previous->top + previous->height) << "rows follow each other";
      }
      if (row.kind == RowKind::kGap) {
        ASSERT_NE(previous, nullptr);
        EXPECT_NE(previous->kind, RowKind::kGap);
        EXPECT_EQ(row.height, previous->height) << "a gap row is as high as its line";
      }
      previous = &row;
      if (row.kind == RowKind::kRule) {
        ASSERT_EQ(row.runCount, 1u);
        EXPECT_EQ(page.RunsOf(row)[0].count, 0);
      }
      for (const PageRun& run : page.RunsOf(row)) {
        EXPECT_GE(run.start, row.begin);
        EXPECT_LE(run.start + run.count, row.end) << "a run shows its row's bytes";
        EXPECT_GE(run.x, view->left);
        EXPECT_LE(run.x + run.width, view->left + view->width) << "inside the column";
        std::span<const int> edges = page.EdgesOf(run);
        EXPECT_EQ(edges.front(), run.count ? run.x : run.x + run.width);
        EXPECT_EQ(edges.back(), run.x + run.width);
        EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
      }
      if (row.kind != RowKind::kText) continue;
      for (int at = row.begin; at < row.end; ++at) ++covered[at];
      if (previousText) {
        auto [record, rightToLeft] = RecordOf(row.begin);
        auto [previousRecord, ignored] = RecordOf(previousText->begin);
        EXPECT_GE(record, previousRecord) << "paragraphs in order";
        if (record == previousRecord) {
          if (rightToLeft)
            EXPECT_LE(row.end, previousText->begin) << "read from the end";
          else
            EXPECT_GE(row.begin, previousText->end);
        }
      }
      previousText = &row;
    }
    // Every byte of every paragraph on one row, blanks at a break on none.
    for (size_t pos = 0; view->text[pos];) {
      size_t start = pos + 2, end = start + std::strlen(reinterpret_cast<const char*>(view->text + start));
      for (size_t at = start; at < end && !IsSeparatorStyle(view->text[pos]); ++at) {
        if (view->text[at] == ' ')
          EXPECT_LE(covered[at], 1) << at;
        else
          EXPECT_EQ(covered[at], 1) << at;
      }
      pos = end + 1;
    }
  }
}

// The whole lesson on one screen, drawn as whole strings (font base 97), so
// that each run painted is one cell; the highlight over all the text and the
// selection of all of it box exactly those cells, and the selection reads
// the lesson's text.
TEST_F(PageModel, TheHighlightAndTheSelectionBoxWhatIsPainted) {
  fontBase = kFontBaseLatin;
  for (const Case& c : kCases) {
    SCOPED_TRACE("lesson " + std::to_string(c.lesson) + " at " + std::to_string(c.width));
    Open(c, 30000);
    ClearTestSurfaceRecords(surface);
    ASSERT_EQ(PaintArticleView(view, true), Painted::kDrawn);
    ASSERT_EQ(view->paintedRows, view->rowCount) << "all on screen";
    std::vector<Box> cells;
    for (const TestDrawRecord& r : Drawn(kDrawText))
      if (!r.units.empty()) cells.push_back({r.rect.left, r.rect.top, r.rect.right, r.rect.bottom});
    ASSERT_GT(cells.size(), 20u);

    view->highlightStart = 0;
    view->highlightEnd = UINT16_MAX;
    ClearTestSurfaceRecords(surface);
    ASSERT_EQ(PaintArticleView(view, true), Painted::kDrawn);
    std::vector<Box> lit;
    for (Box box : Fills(kYellowColour)) lit.push_back({box[0], box[1] + 1, box[2], box[3] - 1});
    EXPECT_EQ(lit, cells) << "the highlight";
    view->highlightStart = view->highlightEnd = 0;

    const ReadingMap* map = ViewReadingMap(view);
    ASSERT_NE(map, nullptr);
    std::vector<ScreenRun> runs = ScreenRuns(view);
    SetSelection(view, Joined(LetterAt(runs, *map, 0, -1), LetterAt(runs, *map, 0, 40000)));
    ClearTestSurfaceRecords(surface);
    ASSERT_EQ(PaintArticleView(view, true), Painted::kDrawn);
    EXPECT_EQ(Fills(view->selectionBackground), cells) << "the selection";
    std::u32string all;
    ASSERT_TRUE(LessonReadingText(view->text, true, &all));
    EXPECT_EQ(SelectedText(view, true) + U"\n", all);
    ClearSelection(view);
    DropView();
  }
}

}  // namespace

}  // namespace dovrel
