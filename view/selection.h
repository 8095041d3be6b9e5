// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "view/article_view.h"
#include "view/text_hit.h"

namespace dovrel {

// The view's selection, counted in the characters of its reading map.

// The map of the view's text, made on first use; none without a text, or
// at a code no source text gives.
const ReadingMap* ViewReadingMap(ArticleView* view);
// The map and the selection go (the text changes or the view ends).
void ForgetReadingMap(ArticleView* view);

bool HasSelection(const ArticleView* view);
// `span` becomes the selection; the anchor stays.
void SetSelection(ArticleView* view, ReadingSpan span);
// True when there was one.
bool ClearSelection(ArticleView* view);
// The selected text in reading order, without the points unless asked.
std::u32string SelectedText(ArticleView* view, bool withPoints);

// Draws the selected characters on screen again, in the selection colours
// on their ground, over the painted lines.
void PaintSelection(ArticleView* view);

}  // namespace dovrel
