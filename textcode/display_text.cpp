// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcode/display_text.h"

#include <cstdlib>
#include <utility>

#include "textcode/code_tables.h"

namespace {

size_t UnitsFor(uint32_t characters) { return (static_cast<size_t>(characters) + 1) * 2; }

// The units to convert length characters into: the buffer's, grown when it
// is too small, or without one a block of the caller's.
char16_t* TakeOutput(DisplayBuffer* buffer, uint32_t length) {
  if (!buffer) return static_cast<char16_t*>(std::malloc(UnitsFor(length) * sizeof(char16_t)));
  if (buffer->units.empty() || buffer->capacity < length) {
    buffer->units.resize(UnitsFor(length));
    buffer->capacity = length;
  }
  return buffer->units.data();
}

// Writes the display units of one code, returns how many.
int EmitCode(uint8_t code, int fontBase, char16_t* out) {
  if (fontBase == kFontBaseLatin || code < kFirstTableCode || code > kLastTableCode) {
    out[0] = code;
    return 1;
  }
  if (fontBase == kFontBaseUnicode) {
    UnicodeRow row = UnicodeRowOf(code);
    out[0] = row.first;
    if (!row.second) return 1;
    out[1] = row.second;
    return 2;
  }
  uint8_t byte = OneByteOf(code);
  if (!byte) return 0;
  out[0] = byte;
  return 1;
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

DisplayBuffer* SharedDisplayBuffer() {
  static DisplayBuffer shared;
  return &shared;
}

char16_t* ToDisplayText(const uint8_t* text, int length, int fontBase, bool reverse, DisplayBuffer* buffer,
                        int* extraUnits) {
  if (length < 0 || !text) length = 0;
  char16_t* out = TakeOutput(buffer, static_cast<uint32_t>(length));
  if (!out) return nullptr;
  int consumed = 0, produced = 0;
  for (; consumed < length && text[consumed]; ++consumed) produced += EmitCode(text[consumed], fontBase, out + produced);
  out[produced] = 0;
  if (extraUnits) *extraUnits = produced - consumed;
  // Reverse what was produced: a text that ends early at a 0 byte, or drops or
  // pairs units, must not pull the terminator or stale units into the result.
  if (length > 0 && fontBase != kFontBaseLatin && reverse) ReverseDisplayText(out, produced);
  return out;
}

void ReverseDisplayText(char16_t* units, int count) {
  for (int i = 0, j = count - 1; i < j; ++i, --j) std::swap(units[i], units[j]);
  for (int i = 0; i < count; ++i) units[i] = Mirrored(units[i]);
}

void FromDisplayText(const char16_t* text, int fontBase, uint8_t* out, int outSize) {
  if (!out || outSize < 1) return;
  int n = 0;
  for (const char16_t* u = text ? text : u""; *u && n < outSize - 1; ++u) {
    if (*u >= fontBase && *u <= fontBase + kHebrewLetterCount - 1)
      out[n++] = static_cast<uint8_t>(kAlefCode + (*u - fontBase));
    else if (*u != u' ' || u[1] != u' ')
      out[n++] = static_cast<uint8_t>(*u & 0xFF);
  }
  out[n] = 0;
}
