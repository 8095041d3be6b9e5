// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "view/article_view.h"

// The scroll position counts rows: one per line, one more after each line
// that keeps the gap bit.

// The largest top row that still fills the view, also stored in it;
// kViewMissing when there is no line table, no row or no line.
int ComputeLastTopRow(ArticleView* view);

// Puts the line holding `offset` at the top (at most the last top row):
// 1, or 0 with the top row unchanged when no line holds it.
int SetTopRowForOffset(ArticleView* view, uint16_t offset);

// Moves the top row by `delta` rows. 1 when nothing moved; 3 when it moved
// and repaint is 0; otherwise the result of the repaint.
int ScrollViewRows(ArticleView* view, int delta, int repaint, bool clamp);
