// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/surface.h"
#include "view/article_view.h"

namespace dovrel {

// Drawing runs of internal-code text in a font and a colour. Every platform
// text call draws one line centred in its cell, over what is there.

// The view's font base for right-to-left lines, 97 for all others.
int RunFontBase(const ArticleView* view, uint8_t style);

// The run's letters alone (Hide Points), in a buffer that holds them until
// the next call; count becomes theirs.
const uint8_t* PlainRun(const uint8_t* text, int* count);

// A run of a line of `style`: at base 1488 glyph by glyph (DrawPointedRun),
// at any other through DrawRun; right to left as letters alone while the
// view hides points.
void DrawTextRun(ArticleView* view, const Font& font, Colour colour, const uint8_t* text, int count, int x, int y,
                 int width, int height, uint8_t style);
// Converts count characters and draws them as one string in the cell; with
// reverse, in reading order (see ToDisplayText).
void DrawRun(Surface* surface, const Font& font, Colour colour, const uint8_t* text, int count, int x, int y,
             int width, int height, int fontBase, bool reverse);
// From the last character to the first, each glyph in its own cell taken from
// the current width table, each point centred on the letter it belongs to.
void DrawPointedRun(ArticleView* view, const Font& font, Colour colour, const uint8_t* text, int count,
                    const PixelRect& rect);

}  // namespace dovrel
