// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/surface.h"

namespace dovrel {

// The two ways the view measures text. On entry width is the most pixels and
// count the most characters to take; on return they are what fits.

// By a width table (right-to-left text): no platform call. Stops at a 0 byte.
// The points add nothing and are counted while the run still fits.
void MeasureByTable(const uint16_t* widthTable, const uint8_t* text, int* width, int* count);

// By the font, after conversion for the font base (in reading order with
// reverse); count comes back in display units (characters for base 97).
void MeasureRun(const Font& font, const uint8_t* text, int* width, int* count, int fontBase, bool reverse);

// How many of `count` characters make up at most `units` display units for
// the font base; the platform counts what fits in units, the drawing takes
// characters, and the two differ where a code pairs or drops units.
int CharactersInUnits(const uint8_t* text, int count, int units, int fontBase);

// Width-table width of at most `count` characters, without a limit.
int TableWidth(const uint16_t* widthTable, const uint8_t* text, int count);

}  // namespace dovrel
