// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/face_widths_qt.h"
#include "platform/surface.h"

namespace dovrel {

// The installed font families as the surfaces see them: which ones carry
// pointed Hebrew, which one stands in for a missing face, and which one has a
// unit that a font lacks. Checks are made once per family and remembered.

// Installed families, as the font database names them now.
QStringList InstalledFamilies();

// The installed family of that name, compared ignoring case; empty when none.
QString InstalledFamilyNamed(const QString& face);

// The largest em, in pixels, that any font is made at. Reading sizes stay far
// below it; a stored size far above would have the font engine render
// glyphs of gigabytes.
constexpr int kLargestFontPixelSize = 512;

// The family at a pixel (em) size and weight, without substituting another
// family for the script.
QRawFont LoadFace(const QString& family, qreal pixelSize, int weight);

// The widths table of `face`, the one LoadFace gave for the family and
// weight; read once for each.
FaceWidths WidthsOfFace(const QString& family, int weight, const QRawFont& face);

// The face's glyph for a unit, as its character map gives it.
std::optional<quint32> GlyphOfUnit(const QRawFont& face, char16_t unit);

// Zero-width combining marks, drawn over or under a letter's cell.
bool IsMarkUnit(char16_t unit);

// Has a glyph for the unit. Some faces map the points to empty glyphs (scroll
// scripts); a point is text, so such a face does not count as having it.
bool FaceHasUnit(const QRawFont& face, char16_t unit);

// Has the letters, the vowel points, the shin and sin dots and the
// presentation forms that the display conversion produces.
bool IsHebrewCapable(const QRawFont& face);
bool IsHebrewCapableFamily(const QString& family);

// The face used for an empty or unknown name: the first installed of a few
// good reading faces, else any Hebrew-capable family, else the first family.
const QString& DefaultHebrewFamily();

// A family that has a glyph for `unit`; empty when no installed family has.
QString FamilyWithUnit(char16_t unit);

// Every installed family, each marked when it is Hebrew-capable.
std::vector<FontFamily> InstalledFontFamilies();

}  // namespace dovrel
