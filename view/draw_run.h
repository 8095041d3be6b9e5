#pragma once
#include <cstdint>

#include "platform/surface.h"
#include "view/article_view.h"

// Drawing runs of internal-code text. Every platform text call draws one
// line centred in its cell, without prefix processing.

// The app's font base for right-to-left lines, 97 for all others.
int RunFontBase(uint8_t style);

// Base 1488 glyph by glyph (DrawPointedRun), any other through DrawRun.
void DrawTextRun(ArticleView* view, const uint8_t* text, int count, int x, int y, int width, int height,
                 int fontBase);
// Converts count characters and draws them as one string in the cell.
void DrawRun(Surface* surface, const uint8_t* text, int count, int x, int y, int width, int height, int fontBase);
// From the last character to the first, each glyph in its own cell taken from
// the current width table, each point centred on the letter it belongs to.
void DrawPointedRun(ArticleView* view, const uint8_t* text, int count, const PixelRect& rect);
// DrawRun in the given colours, which are put back after.
void DrawColouredRun(Surface* surface, const uint8_t* text, int count, int x, int y, int width, int height,
                     int fontBase, Colour textColour, Colour backgroundColour);
