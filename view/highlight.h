// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "view/article_view.h"

namespace dovrel {

// Draws the text from highlightStart up to highlightEnd again in blue on a
// yellow box, over the painted lines. Nothing without a view or text.
Painted PaintSearchHighlight(ArticleView* view);

// The pixel rows the highlight's box takes on screen, top and bottom (the
// bottom excluded); false when no highlighted line is in view.
bool HighlightRows(ArticleView* view, int* top, int* bottom);

}  // namespace dovrel
