// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/paint.h"

#include <span>

#include "textcode/display_text.h"
#include "view/draw_run.h"
#include "view/highlight.h"
#include "view/line_parts.h"
#include "view/measure.h"
#include "view/selection.h"
#include "view/style_font.h"

namespace {

constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);

void DrawRule(Surface* surface, const ViewLine& line, int y) {
  int middle = y + line.height / 2;
  DrawRectangle(surface, PixelRect{line.x, middle, line.x + line.width, middle + 1}, kBlack, kBlack);
}

void DrawLineText(ArticleView* view, const ViewLine& line, int y) {
  const Font& font = UseStyleFont(view, line.style);
  Colour colour = StyleTextColour(line.style & kStyleKeyMask);
  LineRuns placed = PlaceLineRuns(view, font, line);
  for (const PlacedRun& run : std::span(placed.runs, placed.count))
    DrawTextRun(view, font, colour, view->text + run.start, run.count, run.x, y, run.width, line.height, line.style);
}

// The margins are paper too.
void ErasePage(ArticleView* view) {
  const PixelRect& a = view->area;
  const PixelRect column{view->left, view->top, view->left + view->width, view->top + view->height};
  FillRect(view->surface, (a.right > a.left && a.bottom > a.top) ? a : column, kWhite);
}

}  // namespace

int PaintArticleView(ArticleView* view, bool erase) {
  if (!view || !view->text) return kViewMissing;
  Surface* surface = view->surface;
  view->paintedRows = 0;
  VisibleStart start = FindFirstVisible(view);
  const ViewLine* line = start.line;
  if (erase) ErasePage(view);
  int y = start.y;
  int room = start.room;
  for (; line != start.end && line->height <= room; ++line) {
    if (IsSeparatorStyle(line->style))
      DrawRule(surface, *line, y);
    else
      DrawLineText(view, *line, y);
    for (int row = RowsOf(*line); row > 0; --row) {
      y += line->height;
      room -= line->height;
      ++view->paintedRows;
    }
  }
  PaintSelection(view);
  if (view->highlightStart || view->highlightEnd) return PaintSearchHighlight(view);
  return 0;
}
