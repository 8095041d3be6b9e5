// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "view/article_view.h"

namespace dovrel {

// Paints the lines that fit whole in the text area from the top row down,
// then the search highlight when one is set. Nothing without a view or text.
Painted PaintArticleView(ArticleView* view, bool erase);

}  // namespace dovrel
