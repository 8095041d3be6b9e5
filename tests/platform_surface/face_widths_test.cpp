// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QList>
#include <QPointF>
#include <QtMath>

#include <vector>

#include "platform/face_widths_qt.h"
#include "platform/font_faces_qt.h"
#include "platform/resolved_font_qt.h"
#include "tests/platform_surface/surface_fixture.h"

namespace dovrel {

namespace {

int EngineAdvance(const QRawFont& face, quint32 glyph) {
  return qRound(face.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x());
}

std::vector<char16_t> UnitsMeasured() {
  std::vector<char16_t> units;
  for (char16_t unit = 0x20; unit <= 0x7E; ++unit) units.push_back(unit);
  for (char16_t unit = 0x05D0; unit <= 0x05EA; ++unit) units.push_back(unit);
  for (char16_t unit = 0xFB2A; unit <= 0xFB4E; ++unit) units.push_back(unit);
  return units;
}

}  // namespace

// Widths read from the faces' tables are the engine's: OpenType and TrueType
// outlines, a family without a bold face (drawn emboldened), and a Type 1
// face that has no table, at sizes where some widths fall on half pixels.
TEST(FaceWidths, UnitsAreAsWideAsTheEngineSays) {
  const char* const families[] = {"David CLM", "Frank Ruehl CLM", "DejaVu Sans", "Ezra SIL", "Aharoni CLM"};
  for (const char* family : families)
    for (int weight : {kFontWeightNormal, 700})
      for (int size : {9, 16, 23, 40}) {
        FontPtr font = MakeFont(-size, family, weight);
        ResolvedFont& resolved = ResolveFont(*font);
        ASSERT_EQ(resolved.families.value(0), QString(family));
        for (char16_t unit : UnitsMeasured()) {
          const UnitGlyphs& glyphs = GlyphsOfUnit(resolved, unit);
          if (glyphs.partCount == 0 || glyphs.mark) continue;
          const GlyphPart& base = glyphs.parts[0];
          ASSERT_EQ(glyphs.advance, EngineAdvance(resolved.faces[base.face], base.glyph))
              << family << " " << weight << " " << size << " U+" << std::hex << int(unit);
        }
      }
}

TEST(FaceWidths, NoneWithoutATableOrOnAHalfPixel) {
  QRawFont type1 = LoadFace("Aharoni CLM", 16, kFontWeightNormal);
  ASSERT_TRUE(type1.isValid());
  EXPECT_FALSE(FaceWidths(type1).Advance(type1.glyphIndexesForString("A").value(0), 16));

  // David CLM's X is 1024 of 2048 units: 4.5 pixels at 9, 5 at 10.
  QRawFont david = LoadFace("David CLM", 9, kFontWeightNormal);
  FaceWidths widths(david);
  const quint32 x = david.glyphIndexesForString("X").value(0);
  EXPECT_FALSE(widths.Advance(x, 9));
  EXPECT_EQ(widths.Advance(x, 10), 5);
  EXPECT_EQ(GlyphAdvance(david, widths, x), EngineAdvance(david, x));
}

}  // namespace dovrel
