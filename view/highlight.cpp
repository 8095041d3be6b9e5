// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/highlight.h"

#include <span>

#include "textcode/display_text.h"
#include "view/draw_run.h"
#include "view/line_parts.h"
#include "view/measure.h"
#include "view/style_font.h"

namespace {

constexpr Colour kYellow = MakeColour(255, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);

void DrawHighlightedRun(ArticleView* view, const Font& font, const uint8_t* text, int count, int x, int y, int width,
                        const ViewLine& line) {
  FillRect(view->surface, PixelRect{x, y - 1, x + width, y + line.height + 1}, kYellow);
  DrawTextRun(view, font, kBlue, text, count, x, y, width, line.height, line.style);
}

void HighlightLine(ArticleView* view, const ViewLine& line, int y) {
  const Font& font = UseStyleFont(view, line.style);
  LineRuns placed = PlaceLineRuns(view, font, line);
  for (const PlacedRun& run : std::span(placed.runs, placed.count))
    DrawHighlightSpan(view, font, view->text, run.start, run.count, run.x, y, line);
}

bool Highlighted(const ArticleView& view, const ViewLine& line) {
  return !IsSeparatorStyle(line.style) && line.textOffset <= view.highlightEnd &&
         view.highlightStart <= LineEnd(view.text, line);
}

}  // namespace

void DrawHighlightSpan(ArticleView* view, const Font& font, const uint8_t* text, int start, int count, int x, int y,
                       const ViewLine& line) {
  int skip = view->highlightStart - start;
  if (skip >= 0) {
    if (count < skip) {
      count = 0;
    } else {
      x += RunWidth(view, font, text + start, skip, line.style);
      start += skip;
      count -= skip;
    }
  }
  if (count > view->highlightEnd - start) count = view->highlightEnd - start;
  if (count <= 0) return;
  int width = RunWidth(view, font, text + start, count, line.style);
  DrawHighlightedRun(view, font, text + start, count, x, y, width, line);
}

int PaintSearchHighlight(ArticleView* view) {
  if (!view || !view->text) return kViewMissing;
  VisibleStart start = FindFirstVisible(view);
  int y = start.y;
  int room = start.room;
  for (const ViewLine* line = start.line; line != start.end && line->height <= room; ++line) {
    if (Highlighted(*view, *line)) HighlightLine(view, *line, y);
    int rows = RowsOf(*line);
    y += rows * line->height;
    room -= rows * line->height;
  }
  return 0;
}

bool HighlightRows(ArticleView* view, int* top, int* bottom) {
  if (!view || !view->text || !(view->highlightStart || view->highlightEnd)) return false;
  VisibleStart start = FindFirstVisible(view);
  bool found = false;
  int y = start.y;
  int room = start.room;
  for (const ViewLine* line = start.line; line != start.end && line->height <= room; ++line) {
    if (Highlighted(*view, *line)) {
      if (!found) *top = y - 1;
      *bottom = y + line->height + 1;
      found = true;
    }
    int rows = RowsOf(*line);
    y += rows * line->height;
    room -= rows * line->height;
  }
  return found;
}
