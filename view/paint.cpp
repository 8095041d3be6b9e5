// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/paint.h"

#include "view/draw_run.h"
#include "view/highlight.h"
#include "view/selection.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

// Draws the rows on screen from the page made at layout, so text is placed here without being
// measured. PaintArticleView first asks RowsOnScreen for the rows, which may pull the top row
// back, then erases if asked and draws the runs row by row. The selection and the search highlight
// come last because they go over finished text.
constexpr Colour kWhite = MakeColour(255, 255, 255);

void DrawRule(Surface* surface, const PageRun& rule, int y, int height) {
  int middle = y + height / 2;
  DrawRectangle(surface, PixelRect{rule.x, middle, rule.x + rule.width, middle + 1}, rule.colour, rule.colour);
}

void DrawRow(ArticleView* view, const TextPage& page, const PageRow& row, int y) {
  for (const PageRun& run : page.RunsOf(row)) {
    if (row.kind == RowKind::kRule) {
      DrawRule(view->surface, run, y, row.height);
      continue;
    }
    const Font& font = UseStyleFont(view, run.style);
    DrawTextRun(view, font, run.colour, view->text + run.start, run.count, run.x, y, run.width, row.height, run.style);
  }
}

// The margins are paper too.
void ErasePage(ArticleView* view) {
  const PixelRect& a = view->area;
  const PixelRect column{view->left, view->top, view->left + view->width, view->top + view->height};
  // An empty area means no margins to cover, so the text column alone is erased.
  FillRect(view->surface, (a.right > a.left && a.bottom > a.top) ? a : column, kWhite);
}

}  // namespace

Painted PaintArticleView(ArticleView* view, bool erase) {
  const TextPage* page = LaidOutPage(view);
  if (!page) return Painted::kNothing;
  ScreenRows screen = RowsOnScreen(view);
  if (erase) ErasePage(view);
  for (const PageRow& row : screen.rows) DrawRow(view, *page, row, screen.Y(row));
  // Counts gap rows as well as lines, because printing adds it to a row number to find the next
  // page's start.
  view->paintedRows = static_cast<int32_t>(screen.rows.size());
  PaintSelection(view);
  if (view->highlightStart || view->highlightEnd) return PaintSearchHighlight(view);
  return Painted::kDrawn;
}

}  // namespace dovrel
