// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/surface.h"

namespace dovrel {

// How the text stands on its page: a margin all round and a column of at
// most so many characters, centred in what is left, with rows spaced out.
// All zero: the text fills its whole area with rows as tall as the font.
struct PageFrame {
  int32_t marginPercent;     // of the body text's row height; 0 for none
  int32_t minimumMargin;     // pixels a margin that is not 0 takes at least
  int32_t columnCharacters;  // the longest line in average characters; 0 for any
  int32_t lineSpacing;       // percent of the font's height; 0 (or 100) for single
};

constexpr int kSingleSpacing = 100;

// The text column within `area`, for a body row `rowHeight` pixels high and
// characters `characterWidth` wide on average. A margin takes at most a
// quarter of each side, so the column keeps half the area at least.
PixelRect PlaceColumn(const PixelRect& area, const PageFrame& frame, int rowHeight, int characterWidth);

// A row of a font `height` pixels high, with the frame's line spacing.
int SpacedRowHeight(int height, const PageFrame& frame);

}  // namespace dovrel
