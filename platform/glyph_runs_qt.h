// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QList>
#include <QRect>
#include <QPointF>

#include <vector>

#include "platform/resolved_font_qt.h"

namespace dovrel {

// Units laid out exactly in the order given, left to right, each advancing
// by its whole-pixel width: no shaping, no reordering, no mirroring. Measuring
// and drawing share the same widths.

// Width of the units; how many fit within maxWidth (negative: no limit).
int MeasureGlyphUnits(ResolvedFont& font, const char16_t* units, int count, int maxWidth, int* fitCount);

// Glyphs placed but not yet drawn, one run per face, all in one colour. A run
// drawn in one call costs the painter far less than a call per letter.
struct GlyphBatch {
  QColor colour;
  struct Run {
    QRawFont face;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<Run> runs;
  QRectF ink;  // of every glyph placed
};

// Places the units from x with the baseline at y into the batch. A mark
// belongs to the letter after it (the one before when none follows) and is
// centred on that letter's cell by its ink; a mark with no letter in the run
// is centred between loneLeft and loneRight. Returns the units' width.
int PlaceGlyphUnits(GlyphBatch& batch, ResolvedFont& font, const char16_t* units, int count, int x, int y,
                    int loneLeft, int loneRight);

// The font's underline under [x, x + width) of the baseline at y.
QRect UnderlineArea(const ResolvedFont& font, int x, int y, int width);

}  // namespace dovrel
