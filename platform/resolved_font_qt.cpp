// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resolved_font_qt.h"

#include <QFont>
#include <QHash>
#include <QtMath>

#include <algorithm>
#include <memory>

#include "platform/font_faces_qt.h"
#include "platform/glyph_runs_qt.h"

namespace dovrel {

// Heights: 0 is the default, an em of 16 pixels; a negative height is the
// character (em) height in pixels; a positive height is the cell height
// (ascent + descent), turned into the em size from the face's proportions.

namespace {

constexpr qreal kDefaultPixelSize = 16;
constexpr qreal kProportionProbe = 100;

// What the widest character is taken over: ASCII, and the letters where the
// font base keeps them (none more at 97, where they are ASCII).
template <typename Each>
void ForEachWidthUnit(int fontBase, Each each) {
  auto range = [&](char16_t first, char16_t last) {
    for (char16_t unit = first; unit <= last; ++unit) each(unit);
  };
  range(0x20, 0x7E);
  if (fontBase == 224) range(0xE0, 0xFA);
  if (fontBase == 1488) range(0x05D0, 0x05EA);
}

// Ascent and descent in whole pixels; a hair of tolerance so that an exact
// figure is not pushed up by float noise.
int WholePixels(qreal value) { return qMax(0, qCeil(value - 0.01)); }

qreal PixelSizeFor(const QString& family, int height, int weight) {
  if (height == 0) return kDefaultPixelSize;
  if (height < 0) return qMin<qreal>(kLargestFontPixelSize, -static_cast<qreal>(height));
  QRawFont probe = LoadFace(family, kProportionProbe, weight);
  qreal cell = probe.ascent() + probe.descent();
  qreal size = cell > 0 ? qreal(height) * kProportionProbe / cell : qreal(height);
  return qBound<qreal>(1, qRound(qMin<qreal>(size, kLargestFontPixelSize)), kLargestFontPixelSize);
}

int FaceIndex(ResolvedFont& font, const QString& family) {
  int index = font.families.indexOf(family);
  if (index >= 0) return index;
  font.faces.push_back(LoadFace(family, font.pixelSize, font.weight));
  font.widths.push_back(WidthsOfFace(family, font.weight, font.faces.back()));
  font.families.push_back(family);
  return static_cast<int>(font.faces.size()) - 1;
}

// The part from the font's own face when it has the unit, else from a family that has it.
bool FindPart(ResolvedFont& font, char16_t unit, GlyphPart* part) {
  int face = 0;
  if (!FaceHasUnit(font.faces[0], unit)) {
    QString family = FamilyWithUnit(unit);
    if (family.isEmpty()) return false;
    face = FaceIndex(font, family);
    if (!FaceHasUnit(font.faces[face], unit)) return false;
  }
  std::optional<quint32> glyph = GlyphOfUnit(font.faces[face], unit);
  if (!glyph) return false;
  *part = GlyphPart{face, *glyph, unit, IsMarkUnit(unit)};
  return true;
}

// The unit itself, or its letter and marks when the face lacks the precomposed form.
bool BuildParts(ResolvedFont& font, char16_t unit, UnitGlyphs* glyphs) {
  QString parts(QChar{unit});
  if (!FaceHasUnit(font.faces[0], unit) && QChar::decompositionTag(unit) == QChar::Canonical)
    parts = parts.normalized(QString::NormalizationForm_D);
  if (parts.size() > 4) return false;
  glyphs->partCount = 0;
  for (QChar c : parts) {
    if (!FindPart(font, c.unicode(), &glyphs->parts[glyphs->partCount])) {
      glyphs->partCount = 0;
      return false;
    }
    ++glyphs->partCount;
  }
  return true;
}

UnitGlyphs BuildUnit(ResolvedFont& font, char16_t unit) {
  UnitGlyphs glyphs;
  glyphs.mark = IsMarkUnit(unit);
  if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || QChar::isSurrogate(unit)) return glyphs;
  if (!BuildParts(font, unit, &glyphs)) {
    // A precomposed form whose parts are not all found may still be found whole elsewhere.
    if (!FindPart(font, unit, &glyphs.parts[0])) return glyphs;
    glyphs.partCount = 1;
  }
  const GlyphPart& base = glyphs.parts[0];
  const QRawFont& face = font.faces[base.face];
  if (!glyphs.mark) glyphs.advance = GlyphAdvance(face, font.widths[base.face], base.glyph);
  return glyphs;
}

UnitGlyphs& UnitOf(ResolvedFont& font, char16_t unit) {
  auto found = font.units.find(unit);
  if (found != font.units.end()) return found->second;
  return font.units.emplace(unit, BuildUnit(font, unit)).first->second;
}

// The face's own glyphs for the characters the widest is taken over at a
// font base; looked up once for each family, weight and base.
std::vector<quint32> OwnWidthGlyphs(const ResolvedFont& font, int fontBase) {
  static QHash<QString, std::vector<quint32>> known;
  const QString key = QStringLiteral("%1/%2/%3").arg(font.families[0]).arg(font.weight).arg(fontBase);
  auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  std::vector<quint32> glyphs;
  ForEachWidthUnit(fontBase, [&](char16_t unit) {
    if (!FaceHasUnit(font.faces[0], unit)) return;
    if (std::optional<quint32> glyph = GlyphOfUnit(font.faces[0], unit)) glyphs.push_back(*glyph);
  });
  return *known.insert(key, std::move(glyphs));
}

// The widest of the characters the text can show, from the font's own face:
// a unit it lacks is not looked up elsewhere, so the columns the layout
// derives from this figure do not move with whatever other fonts happen to
// be installed or with glyphs the font base never shows, and start-up does
// not search every family. None of them is a mark. A face that cannot be
// loaded takes every unit another family draws.
int WidestCharacter(ResolvedFont& font, int fontBase) {
  int widest = 0;
  if (font.faces[0].isValid()) {
    for (quint32 glyph : OwnWidthGlyphs(font, fontBase))
      widest = qMax(widest, GlyphAdvance(font.faces[0], font.widths[0], glyph));
    return widest;
  }
  ForEachWidthUnit(fontBase, [&](char16_t unit) { widest = qMax(widest, GlyphsOfUnit(font, unit).advance); });
  return widest;
}

std::unique_ptr<ResolvedFont> Resolve(const FontRequest& font) {
  auto resolved = std::make_unique<ResolvedFont>();
  QString family = InstalledFamilyNamed(QString::fromUtf16(font.face.data(), font.face.size()));
  if (family.isEmpty()) family = DefaultHebrewFamily();
  resolved->weight = font.weight > 0 ? font.weight : kFontWeightNormal;
  resolved->underline = font.underline;
  resolved->pixelSize = PixelSizeFor(family, font.height, resolved->weight);
  FaceIndex(*resolved, family);
  if (!resolved->faces[0].isValid() && family != DefaultHebrewFamily()) {
    // A family the raster engine cannot load (a bitmap-only font, say).
    resolved->faces.clear();
    resolved->widths.clear();
    resolved->families.clear();
    FaceIndex(*resolved, DefaultHebrewFamily());
  }
  const QRawFont& face = resolved->faces[0];
  // Without any loadable face the metrics still give the layout a usable line.
  resolved->ascent = face.isValid() ? WholePixels(face.ascent()) : WholePixels(resolved->pixelSize * 0.8);
  resolved->descent = face.isValid() ? WholePixels(face.descent()) : WholePixels(resolved->pixelSize * 0.2);
  resolved->maxCharWidth = WidestCharacter(*resolved, font.fontBase);
  return resolved;
}

}  // namespace

QtFont::QtFont(FontRequest request) : Font(std::move(request)) {}

QtFont::~QtFont() = default;

ResolvedFont& QtFont::Resolved() const {
  if (!resolved_) resolved_ = Resolve(Request());
  return *resolved_;
}

FontMetrics QtFont::Metrics() const {
  const ResolvedFont& font = Resolved();
  return FontMetrics{font.ascent + font.descent, font.maxCharWidth};
}

int QtFont::MeasureUnits(const char16_t* units, int count, int maxWidth, int* fitCount) const {
  return MeasureGlyphUnits(Resolved(), units, qMax(0, count), maxWidth, fitCount);
}

ResolvedFont& ResolveFont(const Font& font) {
  if (const auto* own = dynamic_cast<const QtFont*>(&font)) return own->Resolved();
  static const QtFont defaultFont{FontRequest{}};
  return defaultFont.Resolved();
}

const UnitGlyphs& GlyphsOfUnit(ResolvedFont& font, char16_t unit) { return UnitOf(font, unit); }

const UnitGlyphs& InkedGlyphsOfUnit(ResolvedFont& font, char16_t unit) {
  UnitGlyphs& glyphs = UnitOf(font, unit);
  if (!glyphs.ink) {
    glyphs.ink = std::make_unique<QRectF[]>(std::max(1, glyphs.partCount));
    for (int p = 0; p < glyphs.partCount; ++p)
      glyphs.ink[p] = font.faces[glyphs.parts[p].face].boundingRect(glyphs.parts[p].glyph);
  }
  return glyphs;
}

}  // namespace dovrel
