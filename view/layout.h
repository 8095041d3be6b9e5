#pragma once
#include "view/article_view.h"
#include "view/layout_result.h"

// Lays a lesson text out into the view's lines for its width and fonts.
// With takeOwnership the view releases its old text and keeps the new one;
// without, the text is laid out again in place. The top line is left to the
// caller.
LayoutResult LoadViewText(ArticleView* view, uint8_t* text, bool takeOwnership);
