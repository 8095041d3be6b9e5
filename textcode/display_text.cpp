// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcode/display_text.h"

#include <utility>

#include "textcode/code_tables.h"

namespace dovrel {

namespace {

// Appends the display units of one code.
void AppendCode(uint8_t code, int fontBase, std::u16string& out) {
  // Base 97 needs no table, so even points go through as they are. Codes outside 16..123 do the
  // same for every base.
  if (fontBase == kFontBaseLatin || code < kFirstTableCode || code > kLastTableCode) {
    out.push_back(code);
  } else if (fontBase == kFontBaseUnicode) {
    // One code can give two units, the point first: 18 becomes U+05B0, then U+05DA.
    UnicodeRow row = UnicodeRowOf(code);
    out.push_back(row.first);
    if (row.second) out.push_back(row.second);
  } else if (uint8_t byte = OneByteOf(code)) {
    // A point's byte is 0 and appends nothing, so the result can be shorter than the input.
    out.push_back(byte);
  }
}

char16_t Mirrored(char16_t unit) {
  switch (unit) {
    case u'(': return u')';
    case u')': return u'(';
    case u'[': return u']';
    case u']': return u'[';
    case u'{': return u'}';
    case u'}': return u'{';
    default: return unit;
  }
}

}  // namespace

void ToDisplayText(const uint8_t* text, int length, int fontBase, bool reverse, std::u16string& units) {
  units.clear();
  if (length <= 0 || !text) return;
  units.reserve(2 * static_cast<size_t>(length));  // every code a pair at most
  for (int i = 0; i < length && text[i]; ++i) AppendCode(text[i], fontBase, units);
  // Reversal works on the finished units, which also turns each pair round: U+05B0 U+05DA becomes
  // the letter followed by its point, as Unicode text wants it.
  if (fontBase != kFontBaseLatin && reverse) ReverseDisplayText(units.data(), static_cast<int>(units.size()));
}

std::u16string ToDisplayText(const uint8_t* text, int length, int fontBase, bool reverse) {
  std::u16string units;
  ToDisplayText(text, length, fontBase, reverse, units);
  return units;
}

void ReverseDisplayText(char16_t* units, int count) {
  for (int i = 0, j = count - 1; i < j; ++i, --j) std::swap(units[i], units[j]);
  // A pass of its own, because the swaps leave the middle unit of an odd count untouched.
  for (int i = 0; i < count; ++i) units[i] = Mirrored(units[i]);
}

void FromDisplayText(const char16_t* text, int fontBase, uint8_t* out, int outSize) {
  if (!out || outSize < 1) return;
  int n = 0;
  // Null text counts as empty, and one byte is held back for the closing 0.
  for (const char16_t* u = text ? text : u""; *u && n < outSize - 1; ++u) {
    // With base 224, a typed 225 is one past alef and becomes 98.
    if (*u >= fontBase && *u <= fontBase + kHebrewLetterCount - 1)
      out[n++] = static_cast<uint8_t>(kAlefCode + (*u - fontBase));
    else if (*u != u' ' || u[1] != u' ')
      out[n++] = static_cast<uint8_t>(*u & 0xFF);
  }
  out[n] = 0;
}

}  // namespace dovrel
