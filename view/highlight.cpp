// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/highlight.h"

#include <algorithm>

#include "view/draw_run.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

// Redraws the highlighted byte range over lines already painted and reports which pixel rows it
// covers. Both entry points need a laid-out page and walk the rows on screen, picking them with
// the same Highlighted test. Painting then clips the range to each run and takes the box from the
// run's stored character edges.
constexpr Colour kYellow = MakeColour(255, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);

// A line touching the highlight at either end counts as highlighted.
bool Highlighted(const ArticleView& view, const PageRow& row) {
  return row.kind == RowKind::kText && row.begin <= view.highlightEnd && view.highlightStart <= row.end;
}

// The highlighted bytes of each run on screen, as indexes [first, end) into
// the run, with the run's row at y.
template <typename Each>
void ForHighlightedParts(ArticleView* view, Each each) {
  const TextPage* page = LaidOutPage(view);
  if (!page) return;
  ScreenRows screen = RowsOnScreen(view);
  for (const PageRow& row : screen.rows) {
    if (!Highlighted(*view, row)) continue;
    for (const PageRun& run : page->RunsOf(row)) {
      // For a run at 100 with 20 bytes and a highlight of 95..110, first is max(-5, 0) = 0 and end
      // is min(20, 10) = 10. A row that merely touches the highlight gives first >= end and draws
      // nothing.
      int first = std::max(view->highlightStart - run.start, 0);
      int end = std::min(static_cast<int>(run.count), view->highlightEnd - run.start);
      if (first < end) each(*page, run, row, screen.Y(row), first, end);
    }
  }
}

PixelRect BoxOf(const TextPage& page, const PageRun& run, const PageRow& row, int y, int first, int end) {
  std::span<const int> edges = page.EdgesOf(run);
  // The end index may equal the run's count, so the edges need one entry more than the characters.
  return PixelRect{edges[first], y - 1, edges[end], y + row.height + 1};
}

}  // namespace

Painted PaintSearchHighlight(ArticleView* view) {
  if (!LaidOutPage(view)) return Painted::kNothing;
  ForHighlightedParts(view, [&](const TextPage& page, const PageRun& run, const PageRow& row, int y, int first, int end) {
    PixelRect box = BoxOf(page, run, row, y, first, end);
    FillRect(view->surface, box, kYellow);
    // UseStyleFont also makes this style's width table current, which DrawTextRun needs for
    // placing glyphs.
    DrawTextRun(view, UseStyleFont(view, run.style), kBlue, view->text + run.start + first, end - first, box.left, y,
                box.right - box.left, row.height, run.style);
  });
  return Painted::kDrawn;
}

// Both ends at 0 mean no highlight, as a new layout leaves them. On false, top and bottom are not
// written.
bool HighlightRows(ArticleView* view, int* top, int* bottom) {
  if (!LaidOutPage(view) || !(view->highlightStart || view->highlightEnd)) return false;
  ScreenRows screen = RowsOnScreen(view);
  bool found = false;
  for (const PageRow& row : screen.rows) {
    if (!Highlighted(*view, row)) continue;
    // The first highlighted row sets the top and each later one moves the bottom; the extra pixel
    // on either side matches BoxOf.
    if (!found) *top = screen.Y(row) - 1;
    *bottom = screen.Y(row) + row.height + 1;
    found = true;
  }
  return found;
}

}  // namespace dovrel
