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

void DrawRule(Surface* surface, const ViewLine& line, int y) {
  Brush* previous = SelectBrush(surface, GetStockBrush(kBlackBrush));
  int middle = y + line.height / 2;
  DrawRectangle(surface, PixelRect{line.x, middle, line.x + line.width, middle + 1});
  SelectBrush(surface, previous);
}

void DrawLineText(ArticleView* view, const ViewLine& line, int y) {
  LineRuns placed = PlaceLineRuns(view, line);
  for (const PlacedRun& run : std::span(placed.runs, placed.count))
    DrawTextRun(view, view->text + run.start, run.count, run.x, y, run.width, line.height, line.style);
}

// The margins are paper too.
void ErasePage(ArticleView* view) {
  const PixelRect& a = view->area;
  if (a.right > a.left && a.bottom > a.top)
    FillBackground(view->surface, a.left, a.top, a.right - a.left, a.bottom - a.top, kWhiteBrush);
  else
    FillBackground(view->surface, view->left, view->top, view->width, view->height, kWhiteBrush);
}

}  // namespace

void FillBackground(Surface* surface, int left, int top, int width, int height, StockBrushKind brush) {
  FillRect(surface, PixelRect{left, top, left + width, top + height}, GetStockBrush(brush));
}

int PaintArticleView(ArticleView* view, bool erase) {
  if (!view || !view->text || !view->lines) return kViewMissing;
  Surface* surface = view->surface;
  view->paintedRows = 0;
  VisibleStart start = FindFirstVisible(view);
  const ViewLine* line = start.line;
  uint8_t current = (line->style && !IsSeparatorStyle(line->style)) ? line->style : 1;
  Colour colour = GetTextColour(surface);
  Font* previous = SelectStyleFont(view, current | kWithColour);
  if (erase) ErasePage(view);
  int y = start.y;
  int room = start.room;
  for (; line->style && line->height <= room; ++line) {
    if (IsSeparatorStyle(line->style)) {
      DrawRule(surface, *line, y);
    } else {
      if ((line->style ^ current) & kStyleKeyMask) {
        SelectStyleFont(view, line->style | kWithColour);
        current = line->style;
      }
      DrawLineText(view, *line, y);
    }
    for (int row = RowsOf(*line); row > 0; --row) {
      y += line->height;
      room -= line->height;
      ++view->paintedRows;
    }
  }
  SelectFont(surface, previous);
  SetTextColour(surface, colour);
  PaintSelection(view);
  if (view->highlightStart || view->highlightEnd) return PaintSearchHighlight(view);
  return 0;
}
