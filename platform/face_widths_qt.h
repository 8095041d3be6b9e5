// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QRawFont>

#include <optional>

namespace dovrel {

// A face's advance widths as its own metrics table gives them, scaled to a
// pixel size and rounded. Asking the font engine loads and hints each glyph
// (a couple of microseconds each, a thousand glyphs at start); the table is
// read once per face. For a width the table cannot give exactly there is
// none, and the engine is asked.
class FaceWidths {
 public:
  explicit FaceWidths(const QRawFont& face);

  // Whole pixels at `pixelSize`. None without a table (not an OpenType or
  // TrueType face), where the engine's widths may come from elsewhere (font
  // variations, bitmap strikes), and for a width exactly between two
  // pixels, which the engine's hinter may round either way.
  std::optional<int> Advance(quint32 glyph, qreal pixelSize) const;

 private:
  QByteArray metrics_;  // the 'hmtx' table: a width and a side bearing per glyph
  int metricCount_ = 0;
  int unitsPerEm_ = 0;
};

// The widths of the glyph's face, else the engine's.
int GlyphAdvance(const QRawFont& face, const FaceWidths& widths, quint32 glyph);

}  // namespace dovrel
