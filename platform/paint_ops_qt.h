// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <vector>

#include "platform/glyph_runs_qt.h"
#include "platform/theme_colours.h"

namespace dovrel {

// Drawing steps kept as they are made and played onto a painter later: a
// window's text is played at each paint instead of being kept as pixels,
// an image's steps when the image is read.
struct PaintOp {
  enum Kind { kGlyphs, kFill, kPicture } kind;
  QColor colour;                       // glyphs, fill
  QRect area;                          // what it may touch: ink, filled area or target
  std::vector<GlyphBatch::Run> runs;   // glyphs
  QImage picture;                      // picture: shared with its bitmap
  QRect source;                        // picture: the part drawn at area
};

struct PaintOps {
  std::vector<PaintOp> ops;
  int glyphs = 0;  // in all kept runs
};

// The batch's glyphs in its colour, joined to the last step when that one
// draws glyphs in the same colour; the batch is emptied.
void AddGlyphs(PaintOps& ops, GlyphBatch& batch);
// An opaque fill; steps it covers whole can no longer be seen and go, and
// so do glyphs that reach no more than an overhang past it.
void AddFill(PaintOps& ops, const QRect& area, const QColor& colour);
void AddPicture(PaintOps& ops, const QImage& picture, const QRect& source, const QRect& target);

// Plays the steps in order, in the theme's colours.
void PlayOps(QPainter& painter, const PaintOps& ops, ColourTheme theme);
void ClearOps(PaintOps& ops);

}  // namespace dovrel
