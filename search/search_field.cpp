// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_field.h"

#include <cstring>

#include "textcode/code_tables.h"
#include "textcode/hebrew_unicode.h"
#include "textcode/reading_order.h"

namespace dovrel {

namespace {

constexpr char16_t kUnicodeAlef = 0x05D0;
constexpr char16_t kFirstHebrewMark = 0x0591;
constexpr char16_t kLastHebrewMark = 0x05C7;
constexpr uint8_t kBlank = 0x20;

bool IsLetterCode(uint8_t c) { return c >= kAlefCode && c <= kTavCode; }
// Codes whose display in a one-byte or Latin font would lose what they are.
bool ShownByUnicodeRow(uint8_t c) { return c >= kFirstTableCode && c <= kLastTableCode && OneByteOf(c) != c; }

void AppendCode(std::u16string& out, uint8_t c, int fontBase) {
  if (IsLetterCode(c)) {
    out.push_back(static_cast<char16_t>(fontBase + (c - kAlefCode)));
  } else if (ShownByUnicodeRow(c)) {
    // A row with two units holds the point first and the letter second, while the field wants the
    // letter first; a row with one unit has second 0.
    UnicodeRow row = UnicodeRowOf(c);  // display order: point before letter
    if (row.second) out.push_back(row.second);
    out.push_back(row.first);
  } else {
    out.push_back(c);
  }
}

// The code of a letter and the point after it, 0 when they make none.
uint8_t PairCode(char16_t letter, char16_t point) {
  for (int c = kFirstTableCode; c <= kLastTableCode; ++c) {
    UnicodeRow row = UnicodeRowOf(static_cast<uint8_t>(c));
    if (row.second && row.second == letter && row.first == point) return static_cast<uint8_t>(c);
  }
  return 0;
}

// The code for the units at `field[i]` (reading order) and how many it takes;
// code 0 drops them.
uint8_t CodeAt(std::u16string_view field, size_t i, int fontBase, int* used) {
  char16_t u = static_cast<char16_t>(AsciiStandInForHebrew(field[i]));
  *used = 1;
  if (i + 1 < field.size()) {
    if (uint8_t pair = PairCode(u, field[i + 1])) {
      *used = 2;
      return pair;
    }
  }
  if (u >= kUnicodeAlef && u < kUnicodeAlef + kHebrewLetterCount)
    return static_cast<uint8_t>(kAlefCode + (u - kUnicodeAlef));
  if (u >= fontBase && u < fontBase + kHebrewLetterCount) return static_cast<uint8_t>(kAlefCode + (u - fontBase));
  for (int c = kFirstTableCode; c <= kLastTableCode; ++c) {
    UnicodeRow row = UnicodeRowOf(static_cast<uint8_t>(c));
    if (!row.second && row.first == u && ShownByUnicodeRow(static_cast<uint8_t>(c))) return static_cast<uint8_t>(c);
  }
  if (u >= kFirstHebrewMark && u <= kLastHebrewMark) return 0;
  return static_cast<uint8_t>(u & 0xFF);
}

}  // namespace

std::u16string SearchFieldText(const uint8_t* searchString, int fontBase) {
  uint8_t codes[kSearchFieldLimit + 1] = {};
  size_t n = strnlen(reinterpret_cast<const char*>(searchString), kSearchFieldLimit);
  std::memcpy(codes, searchString, n);
  SwapReadingAndStoredOrder(codes, n);
  std::u16string out;
  for (size_t i = 0; i < n; ++i) AppendCode(out, codes[i], fontBase);
  return out;
}

void StoreSearchField(std::u16string_view field, int fontBase, uint8_t out[kSearchFieldLimit + 1]) {
  size_t n = 0;
  for (size_t i = 0; i < field.size() && n < kSearchFieldLimit;) {
    int used = 1;
    uint8_t c = CodeAt(field, i, fontBase, &used);
    // A run of blanks keeps one, whatever units became them.
    if (c && !(c == kBlank && n > 0 && out[n - 1] == kBlank)) out[n++] = c;
    i += used;
  }
  SwapReadingAndStoredOrder(out, n);
  out[n] = 0;
}

}  // namespace dovrel
