#pragma once
#include <QPainter>

#include "platform/resolved_font_qt.h"

// Units laid out exactly in the order given, left to right, each advancing
// by its whole-pixel width: no shaping, no reordering, no mirroring. Measuring
// and drawing share the same widths.

// Width of the units; how many fit within maxWidth (negative: no limit).
int MeasureGlyphUnits(ResolvedFont& font, const char16_t* units, int count, int maxWidth, int* fitCount);

// Draws the units from x with the baseline at y, in the painter's pen colour.
// A mark belongs to the letter after it (the one before when none follows)
// and is centred on that letter's cell by its ink; a mark with no letter in
// the run is centred between loneLeft and loneRight.
void DrawGlyphUnits(QPainter& painter, ResolvedFont& font, const char16_t* units, int count, int x, int y,
                    int loneLeft, int loneRight);
