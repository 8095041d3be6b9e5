// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcode/hebrew_unicode.h"

#include <cstdio>

#include "textcode/utf8.h"

namespace dovrel {

namespace {

// Answers questions about Hebrew characters from fixed tables: whether one is a mark, what ASCII
// sign stands for it, which parts a precomposed letter has and how to name it in a message.
// DescribeCharacter gets the name from HebrewName, which looks up letters and points by their
// distance from the start of their range and names a precomposed letter through the parts
// DecomposeHebrew returns. An entry with one mark leaves its third part 0, and that 0 is how the
// length is told. The views handed out point into the static table, so they stay valid and need no
// freeing.
struct Decomposition {
  char32_t precomposed;
  char32_t parts[3];
};

constexpr char32_t kDagesh = 0x05BC, kShinDot = 0x05C1, kSinDot = 0x05C2, kRafe = 0x05BF;

// Marks stand in canonical order, so U+FB2C gives shin, dagesh, shin dot, with the dagesh before
// the dot.
constexpr Decomposition kDecompositions[] = {
    {0xFB1D, {0x05D9, 0x05B4}}, {0xFB1F, {0x05F2, 0x05B7}},
    {0xFB2A, {0x05E9, kShinDot}}, {0xFB2B, {0x05E9, kSinDot}},
    {0xFB2C, {0x05E9, kDagesh, kShinDot}}, {0xFB2D, {0x05E9, kDagesh, kSinDot}},
    {0xFB2E, {0x05D0, 0x05B7}}, {0xFB2F, {0x05D0, 0x05B8}}, {0xFB30, {0x05D0, kDagesh}},
    {0xFB31, {0x05D1, kDagesh}}, {0xFB32, {0x05D2, kDagesh}}, {0xFB33, {0x05D3, kDagesh}},
    {0xFB34, {0x05D4, kDagesh}}, {0xFB35, {0x05D5, kDagesh}}, {0xFB36, {0x05D6, kDagesh}},
    {0xFB38, {0x05D8, kDagesh}}, {0xFB39, {0x05D9, kDagesh}}, {0xFB3A, {0x05DA, kDagesh}},
    {0xFB3B, {0x05DB, kDagesh}}, {0xFB3C, {0x05DC, kDagesh}}, {0xFB3E, {0x05DE, kDagesh}},
    {0xFB40, {0x05E0, kDagesh}}, {0xFB41, {0x05E1, kDagesh}}, {0xFB43, {0x05E3, kDagesh}},
    {0xFB44, {0x05E4, kDagesh}}, {0xFB46, {0x05E6, kDagesh}}, {0xFB47, {0x05E7, kDagesh}},
    {0xFB48, {0x05E8, kDagesh}}, {0xFB49, {0x05E9, kDagesh}}, {0xFB4A, {0x05EA, kDagesh}},
    {0xFB4B, {0x05D5, 0x05B9}}, {0xFB4C, {0x05D1, kRafe}}, {0xFB4D, {0x05DB, kRafe}},
    {0xFB4E, {0x05E4, kRafe}},
};

// Indexed by the distance from alef, so the final forms must keep their Unicode places: U+05DA -
// U+05D0 is 10, FINAL KAF.
const char* const kLetterNames[] = {
    "ALEF", "BET", "GIMEL", "DALET", "HE", "VAV", "ZAYIN", "HET", "TET", "YOD", "FINAL KAF", "KAF", "LAMED", "FINAL MEM",
    "MEM", "FINAL NUN", "NUN", "SAMEKH", "AYIN", "FINAL PE", "PE", "FINAL TSADI", "TSADI", "QOF", "RESH", "SHIN", "TAV"};

// U+05B0..U+05C7.
const char* const kPointNames[] = {
    "POINT SHEVA", "POINT HATAF SEGOL", "POINT HATAF PATAH", "POINT HATAF QAMATS", "POINT HIRIQ", "POINT TSERE",
    "POINT SEGOL", "POINT PATAH", "POINT QAMATS", "POINT HOLAM", "POINT HOLAM HASER FOR VAV", "POINT QUBUTS",
    "POINT DAGESH OR MAPIQ", "POINT METEG", "PUNCTUATION MAQAF", "POINT RAFE", "PUNCTUATION PASEQ",
    "POINT SHIN DOT", "POINT SIN DOT", "PUNCTUATION SOF PASUQ", "MARK UPPER DOT", "MARK LOWER DOT",
    "PUNCTUATION NUN HAFUKHA", "POINT QAMATS QATAN"};

// These four lie among the points in Unicode but stand by themselves instead of sitting on a
// letter, so IsHebrewMark leaves them out.
bool IsHebrewPunctuation(char32_t c) { return c == 0x05BE || c == 0x05C0 || c == 0x05C3 || c == 0x05C6; }

// Calls itself for the parts of a precomposed letter, one level deep, since no part is itself in
// the decomposition table. U+FB31 gives "(HEBREW LETTER BET + HEBREW POINT DAGESH OR MAPIQ)". An
// empty result means there is no Hebrew name.
std::string HebrewName(char32_t c) {
  if (IsHebrewLetter(c)) return std::string("HEBREW LETTER ") + kLetterNames[c - kUnicodeAlef];
  if (c >= 0x05B0 && c <= 0x05C7) return std::string("HEBREW ") + kPointNames[c - 0x05B0];
  if (c >= 0x0591 && c <= 0x05AF) return "HEBREW ACCENT";
  if (c == 0x05F3) return "HEBREW PUNCTUATION GERESH";
  if (c == 0x05F4) return "HEBREW PUNCTUATION GERSHAYIM";
  std::u32string_view parts = DecomposeHebrew(c);
  if (parts.empty()) return "";
  std::string name = HebrewName(parts[0]);
  for (size_t i = 1; i < parts.size(); ++i) name += " + " + HebrewName(parts[i]);
  return name.empty() ? "" : "(" + name + ")";
}

}  // namespace

bool IsHebrewMark(char32_t c) { return c >= 0x0591 && c <= 0x05C7 && !IsHebrewPunctuation(c); }

char32_t AsciiStandInForHebrew(char32_t c) {
  switch (c) {
    case 0x05BE: return '-';
    case 0x05F3: return '\'';
    case 0x05F4: return '"';
    default: return c;
  }
}

std::u32string_view DecomposeHebrew(char32_t c) {
  for (const Decomposition& d : kDecompositions) {
    if (d.precomposed != c) continue;
    // The length is explicit because a view must not take in the unused 0 of a two-part entry.
    return {d.parts, d.parts[2] ? 3u : 2u};
  }
  return {};
}

std::string DescribeCharacter(char32_t c) {
  char number[16];
  // Four digits is the least width, not the most; even a full 32-bit value needs 11 bytes with its
  // prefix and closing 0, so 16 are enough.
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
  std::string text = number;
  std::string name = HebrewName(c);
  if (!name.empty()) text += " " + name;
  // Control characters get their number alone, since printing them would show nothing or disturb
  // the message's layout: a line feed gives just "U+000A".
  if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) {
    text += " '";
    // A mark alone is shown on a dotted circle so that it can be seen.
    if (IsHebrewMark(c)) AppendUtf8(&text, 0x25CC);
    AppendUtf8(&text, c);
    text += "'";
  }
  return text;
}

}  // namespace dovrel
