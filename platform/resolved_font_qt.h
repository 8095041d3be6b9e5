// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRawFont>
#include <QRectF>
#include <QStringList>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/font_faces_qt.h"
#include "platform/surface_backend.h"

namespace dovrel {

// A font made real: its face at its pixel size, the faces it borrows glyphs
// from, whole-pixel metrics, and for each unit drawn so far the glyphs that
// draw it. Made on first use of the font and kept with it.

struct GlyphPart {
  int face;  // index into ResolvedFont::faces
  quint32 glyph;
  char16_t unit;
  bool mark;
};

// How one unit is drawn: one glyph, or a letter and its marks when the face
// lacks a precomposed form; no parts when no installed family has it.
struct UnitGlyphs {
  int advance = 0;  // whole logical pixels; 0 for a mark
  bool mark = false;
  int partCount = 0;
  GlyphPart parts[4];
  // The ink of each part (one empty box when there are none), relative to
  // its origin: looked up once the unit is drawn, as measuring needs none of
  // it, each look-up loads the glyph, and most units measured are never drawn.
  std::unique_ptr<QRectF[]> ink;
};

struct ResolvedFont {
  std::vector<QRawFont> faces;     // faces[0] is the font's own face
  std::vector<FaceWidths> widths;  // of each face
  QStringList families;            // family of each face
  qreal pixelSize = 0;
  int weight = 400;
  bool underline = false;
  int ascent = 0;
  int descent = 0;
  int maxCharWidth = 0;
  std::unordered_map<char16_t, UnitGlyphs> units;
};

// A font of the Qt surfaces: resolved when it is first measured or drawn.
class QtFont final : public Font {
 public:
  explicit QtFont(FontRequest request);
  ~QtFont() override;
  FontMetrics Metrics() const override;
  ResolvedFont& Resolved() const;

 protected:
  int MeasureUnits(const char16_t* units, int count, int maxWidth, int* fitCount) const override;

 private:
  mutable std::unique_ptr<ResolvedFont> resolved_;
};

// What a Qt surface draws `font` with: the default font (16 pixels, the
// default Hebrew face) for a font that no Qt surface made.
ResolvedFont& ResolveFont(const Font& font);

const UnitGlyphs& GlyphsOfUnit(ResolvedFont& font, char16_t unit);

// The same with the ink of its parts, for drawing.
const UnitGlyphs& InkedGlyphsOfUnit(ResolvedFont& font, char16_t unit);

}  // namespace dovrel
