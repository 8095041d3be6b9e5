// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/scroll.h"

#include "view/line_parts.h"
#include "view/paint.h"

int ComputeLastTopRow(ArticleView* view) {
  if (!view || !view->lines || view->rowCount == 0 || view->lineCount == 0) return kViewMissing;
  int room = view->height;
  int rows = 0;
  for (int i = view->lineCount - 1; i >= 0; --i) {
    const ViewLine& line = view->lines[i];
    if (room < line.height) break;
    room -= line.height;
    if (line.style & kStyleGap) {
      room -= line.height;
      ++rows;
    }
    ++rows;
  }
  if (room < 0) --rows;
  view->lastTopRow = static_cast<uint16_t>(view->rowCount - rows);
  return view->lastTopRow;
}

int SetTopRowForOffset(ArticleView* view, uint16_t offset) {
  if (!view || !view->lines || !view->text) return 0;
  int rows = 0;
  for (const ViewLine* line = view->lines; line->style; ++line) {
    if (line->textOffset <= offset && offset <= LineEnd(view->text, *line)) {
      view->topRow = static_cast<uint16_t>(rows < view->lastTopRow ? rows : view->lastTopRow);
      return 1;
    }
    rows += RowsOf(*line);
  }
  return 0;
}

int ScrollViewRows(ArticleView* view, int delta, int repaint, bool clamp) {
  if (!view) return kViewMissing;
  int current = view->topRow;
  int next = current + delta;
  if (next < 0) {
    next = 0;
  } else if (clamp || next > view->rowCount) {
    if (next >= current && current >= view->lastTopRow) return 1;
    if (next > view->rowCount) next = view->lastTopRow;
  }
  if (repaint == 1 && next == current) return 1;
  view->topRow = static_cast<uint16_t>(next);
  if (repaint) return PaintArticleView(view, true);
  return next != current ? 3 : 1;
}
