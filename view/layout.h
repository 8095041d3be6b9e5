// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "view/article_view.h"
#include "view/layout_result.h"

namespace dovrel {

// Lays a lesson text out into the view's lines for its width and fonts; the
// view keeps it in place of the text it had. A refused text is released and
// the text shown is laid out again; no text leaves the view without one. The
// top row is left to the caller.
LayoutResult LoadViewText(ArticleView* view, LessonText text);

// The view's own text laid out again, after a change of size, frame or fonts.
LayoutResult LayOutViewAgain(ArticleView* view);

}  // namespace dovrel
