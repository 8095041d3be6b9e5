#pragma once
#include "view/article_view.h"

// The scroll position counts rows: one per line, one more after each line
// that keeps the gap bit.

// The largest top line that still fills the view, also stored in it;
// kViewMissing when there is no line table, no row or no line.
int ComputeLastTopLine(ArticleView* view);

// Puts the line holding `offset` at the top (at most the last top line):
// 1, or 0 with the top line unchanged when no line holds it.
int SetTopLineForOffset(ArticleView* view, uint16_t offset);

// Moves the top line by `delta` rows. 1 when nothing moved; 3 when it moved
// and repaint is 0; otherwise the result of the repaint.
int ScrollViewLines(ArticleView* view, int delta, int repaint, bool clamp);
