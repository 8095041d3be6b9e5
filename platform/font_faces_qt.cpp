// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_faces_qt.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace dovrel {

namespace {

// Presentation forms the display conversion emits for pointed letters.
constexpr char16_t kPresentationForms[] = {0xFB2A, 0xFB2B, 0xFB2C, 0xFB2D, 0xFB31, 0xFB32, 0xFB33, 0xFB34,
                                           0xFB35, 0xFB36, 0xFB38, 0xFB39, 0xFB3A, 0xFB3B, 0xFB3C, 0xFB3E,
                                           0xFB40, 0xFB41, 0xFB44, 0xFB46, 0xFB47, 0xFB48, 0xFB49, 0xFB4A,
                                           0xFB4B};

// Good faces for reading pointed text, best first.
const char* const kPreferredFamilies[] = {"Frank Ruehl CLM", "David CLM", "Ezra SIL", "DejaVu Sans"};

// Only the presence of a glyph and of its ink is asked at this size, so one size serves for every
// check and LoadFace finds the same entry again.
constexpr qreal kProbeSize = 20;

// Both ends count. `last` must stay below 0xFFFF, where c would wrap to 0 and the loop's condition
// would still hold.
bool HasRange(const QRawFont& face, char16_t first, char16_t last) {
  for (char16_t c = first; c <= last; ++c)
    if (!FaceHasUnit(face, c)) return false;
  return true;
}

}  // namespace

// Spacing combining marks are left out: they take a width of their own.
bool IsMarkUnit(char16_t unit) {
  QChar::Category category = QChar(unit).category();
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

namespace {

struct MarkKey {
  QString family;
  int weight;
  int style;
  quint32 glyph;
  bool operator==(const MarkKey&) const = default;
};

// Hashes the same fields that operator== compares; a field added to the key belongs in both.
size_t qHash(const MarkKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.family, key.weight, key.style, key.glyph);
}

// Whether a mark's glyph has ink is the same at every size, and looking
// loads the glyph: it is looked at once for each face.
bool MarkHasInk(const QRawFont& face, quint32 glyph) {
  // Like the other caches here, a plain static without a lock: calls must not overlap from several
  // threads.
  static QHash<MarkKey, bool> known;
  const MarkKey key{face.familyName(), face.weight(), face.style(), glyph};
  auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  return *known.insert(key, !face.boundingRect(glyph).isEmpty());
}

}  // namespace

// For other units the character map is enough, so a blank such as the space passes without ink.
// Only a mark has its glyph looked at.
bool FaceHasUnit(const QRawFont& face, char16_t unit) {
  if (!face.supportsCharacter(unit)) return false;
  if (!IsMarkUnit(unit)) return true;
  std::optional<quint32> glyph = GlyphOfUnit(face, unit);
  return glyph && MarkHasInk(face, *glyph);
}

std::optional<quint32> GlyphOfUnit(const QRawFont& face, char16_t unit) {
  const QChar character(unit);
  quint32 glyph = 0;
  int count = 1;
  // `count` goes in as the room in `glyph` and comes back as the number written. A result alone
  // does not prove support, since an unmapped unit can give glyph 0; FaceHasUnit therefore asks
  // supportsCharacter first.
  if (!face.glyphIndexesForChars(&character, 1, &glyph, &count) || count != 1) return std::nullopt;
  return glyph;
}

QStringList InstalledFamilies() { return QFontDatabase::families(); }

QString InstalledFamilyNamed(const QString& face) {
  if (face.isEmpty()) return {};
  // Returns the database's own spelling, not the caller's, so the caches, whose keys heed case,
  // get one entry per family.
  for (const QString& family : InstalledFamilies())
    if (family.compare(face, Qt::CaseInsensitive) == 0) return family;
  return {};
}

namespace {

struct FaceKey {
  QString family;
  qreal pixelSize;
  int weight;
  bool operator==(const FaceKey&) const = default;
};

size_t qHash(const FaceKey& key, size_t seed = 0) { return qHashMulti(seed, key.family, key.pixelSize, key.weight); }

QRawFont MatchFace(const QString& family, qreal pixelSize, int weight) {
  QFont font(family);
  // QFont takes whole pixels of at least 1, so 13.6 is matched at 14 and the raw face is then set
  // back to 13.6.
  font.setPixelSize(qMax(1, qRound(pixelSize)));
  font.setWeight(static_cast<QFont::Weight>(qBound(1, weight, 1000)));
  font.setStyleStrategy(QFont::NoFontMerging);
  QRawFont face = QRawFont::fromFont(font, QFontDatabase::Any);
  if (face.isValid() && face.pixelSize() != pixelSize) face.setPixelSize(pixelSize);
  return face;
}

}  // namespace

// Each match asks fontconfig and opens the face anew; a reader makes the same
// few fonts many times over, so a face once loaded is kept for the run, and
// another size of a family and weight already matched is that face scaled.
QRawFont LoadFace(const QString& family, qreal pixelSize, int weight) {
  static QHash<FaceKey, QRawFont> loaded;
  static QHash<FaceKey, QRawFont> matched;  // by family and weight, pixel size 0
  const FaceKey key{family, pixelSize, weight};
  auto found = loaded.constFind(key);
  if (found != loaded.constEnd()) return *found;
  const FaceKey anySize{family, 0, weight};
  auto same = matched.constFind(anySize);
  QRawFont face;
  // Asking for 20 and then 32 matches once: the second call copies the kept face and scales the
  // copy, leaving the kept one as it was. An invalid face is not reused for another size; that
  // size is matched afresh.
  if (same != matched.constEnd() && same->isValid()) {
    face = *same;
    face.setPixelSize(pixelSize);
  } else {
    face = MatchFace(family, pixelSize, weight);
    matched.insert(anySize, face);
  }
  return *loaded.insert(key, face);
}

// The table is in font units, so the key needs no size. Once a key is known `face` is ignored, so
// the first one passed must really be of that family and weight.
FaceWidths WidthsOfFace(const QString& family, int weight, const QRawFont& face) {
  static QHash<FaceKey, FaceWidths> read;  // by family and weight, pixel size 0
  const FaceKey key{family, 0, weight};
  auto found = read.constFind(key);
  if (found != read.constEnd()) return *found;
  return *read.insert(key, FaceWidths(face));
}

bool IsHebrewCapable(const QRawFont& face) {
  if (!face.isValid() || !HasRange(face, 0x05D0, 0x05EA) || !HasRange(face, 0x05B0, 0x05BC)) return false;
  if (!FaceHasUnit(face, 0x05C1) || !FaceHasUnit(face, 0x05C2)) return false;
  for (char16_t form : kPresentationForms)
    if (!FaceHasUnit(face, form)) return false;
  return true;
}

bool IsHebrewCapableFamily(const QString& family) {
  static QHash<QString, bool> known;
  auto found = known.constFind(family);
  if (found != known.constEnd()) return *found;
  // Judged at normal weight only; other weights of the family are not looked at.
  bool capable = IsHebrewCapable(LoadFace(family, kProbeSize, QFont::Normal));
  known.insert(family, capable);
  return capable;
}

const QString& DefaultHebrewFamily() {
  // Chosen on the first call and kept, so the reference stays good and later installed fonts
  // change nothing. Nothing called in here may call DefaultHebrewFamily, whose static is still
  // being made.
  static const QString chosen = [] {
    for (const char* name : kPreferredFamilies) {
      QString family = InstalledFamilyNamed(QString::fromLatin1(name));
      if (!family.isEmpty() && IsHebrewCapableFamily(family)) return family;
    }
    for (const QString& family : InstalledFamilies())
      if (IsHebrewCapableFamily(family)) return family;
    // value(0) gives an empty string when no family is installed.
    return InstalledFamilies().value(0);
  }();
  return chosen;
}

QString FamilyWithUnit(char16_t unit) {
  static QHash<char16_t, QString> known;
  auto found = known.constFind(unit);
  if (found != known.constEnd()) return *found;
  QString result;
  // The default family goes first, so a substitute is sought elsewhere only when it lacks the
  // unit.
  if (FaceHasUnit(LoadFace(DefaultHebrewFamily(), kProbeSize, QFont::Normal), unit)) {
    result = DefaultHebrewFamily();
  } else {
    for (const QString& family : InstalledFamilies()) {
      if (FaceHasUnit(LoadFace(family, kProbeSize, QFont::Normal), unit)) {
        result = family;
        break;
      }
    }
  }
  // An empty result is kept too, so a unit that no family has costs one search through them all.
  known.insert(unit, result);
  return result;
}

// The first call may load every installed family to judge it; later calls use the remembered
// answers.
std::vector<FontFamily> InstalledFontFamilies() {
  std::vector<FontFamily> families;
  for (const QString& family : InstalledFamilies())
    families.push_back(FontFamily{family.toStdU16String(), IsHebrewCapableFamily(family)});
  return families;
}

}  // namespace dovrel
