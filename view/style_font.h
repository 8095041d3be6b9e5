#pragma once
#include "view/article_view.h"

// The view's font cache: one font and width table per style key, made on
// first use from the view's FontDescription.

// Selects the font of request's key (request AND 0x1F) into the view's
// surface, making it when needed; with kWithColour or kWithColourToo also
// sets the style's text colour. Returns the font selected before.
Font* SelectStyleFont(ArticleView* view, int request);

// Makes `font`'s width table the current one, measuring it when the font is
// new or the table still carries its unmeasured marks.
void FillWidthTable(ArticleView* view, Font* font, bool isNew);

// Height and weight of a key's font for a base size.
int StyleFontHeight(int size, uint8_t key);
int StyleFontWeight(uint8_t key);
Colour StyleTextColour(uint8_t key);

// For the view's own lifecycle: remake every node's font from the view's
// description, release them all (nodes stay), or free the whole cache.
void RemakeStyleFonts(ArticleView* view);
void ReleaseStyleFonts(ArticleView* view);
void FreeFontCache(ArticleView* view);
