#pragma once
#include <QColor>
#include <QList>
#include <QPainter>
#include <QPointF>

#include <vector>

#include "platform/resolved_font_qt.h"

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
};

// Places the units from x with the baseline at y into the batch. A mark
// belongs to the letter after it (the one before when none follows) and is
// centred on that letter's cell by its ink; a mark with no letter in the run
// is centred between loneLeft and loneRight. Returns the units' width.
int PlaceGlyphUnits(GlyphBatch& batch, ResolvedFont& font, const char16_t* units, int count, int x, int y,
                    int loneLeft, int loneRight);

// Draws what the batch holds in its colour and empties it.
void DrawGlyphBatch(QPainter& painter, GlyphBatch& batch);

// The font's underline under [x, x + width) of the baseline at y.
void DrawUnderline(QPainter& painter, const ResolvedFont& font, int x, int y, int width, const QColor& colour);
