// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "view/article_view.h"

namespace dovrel {

// The view's font cache: one font and width table per style key, made on
// first use from the view's FontDescription.

// The font of the style's key (style AND 0x1F), made when needed; its width
// table becomes the view's current one, measured when the font is new or
// the table still carries its unmeasured marks.
const Font& UseStyleFont(ArticleView* view, uint8_t style);

// Height and weight of a key's font for a base size.
int StyleFontHeight(int size, uint8_t key);
int StyleFontWeight(uint8_t key);
Colour StyleTextColour(uint8_t key);

// For the view's own lifecycle: remake every key's font from the view's
// description, or release them all (their width tables stay).
void RemakeStyleFonts(ArticleView* view);
void ReleaseStyleFonts(ArticleView* view);

}  // namespace dovrel
