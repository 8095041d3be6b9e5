// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "view/article_view.h"

// Draws the text from highlightStart up to highlightEnd again in blue on a
// yellow box, over the painted lines. kViewMissing without a view or text, else 0.
int PaintSearchHighlight(ArticleView* view);

// The highlighted part of the run of `count` characters at text offset
// `start`, drawn at x in the line's style font; widths measured as the
// layout measured the line.
void DrawHighlightSpan(ArticleView* view, const Font& font, const uint8_t* text, int start, int count, int x, int y,
                       const ViewLine& line);

// The pixel rows the highlight's box takes on screen, top and bottom (the
// bottom excluded); false when no highlighted line is in view.
bool HighlightRows(ArticleView* view, int* top, int* bottom);
