// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

namespace dovrel {

// The internal one-byte code for pointed Hebrew and its two display tables.

constexpr uint8_t kFirstTableCode = 16;   // codes below pass through unchanged
constexpr uint8_t kFirstPointCode = 21;   // the eleven vowel points 21..31
constexpr uint8_t kLastPointCode = 31;
constexpr uint8_t kHolamCode = 31;
constexpr uint8_t kFirstPointedLetterCode = 65;  // letters with dagesh, mapiq, dots or holam 65..90
constexpr uint8_t kAlefCode = 97;         // alef..tav 97..123 in Unicode order
constexpr uint8_t kTavCode = 123;
constexpr uint8_t kLastTableCode = 123;   // codes above pass through unchanged
constexpr int kHebrewLetterCount = 27;

constexpr bool IsPointCode(uint8_t code) { return code >= kFirstPointCode && code <= kLastPointCode; }

// What a code becomes in a Unicode font: the first unit, then the second
// unless it is 0. Pairs put the point before the letter.
struct UnicodeRow {
  char16_t first;
  char16_t second;
};

// The row of codes 16..123; any other code yields itself alone.
UnicodeRow UnicodeRowOf(uint8_t code);

// The byte a code becomes in a font with the letters at 224..250, 0 when it is
// dropped (the points). Pointed letters map to their plain letter, so this is
// also the search's fold table, inline for the matcher's loops. Codes
// outside 16..123 map to themselves.
extern const std::array<uint8_t, 256> kOneByteTable;
inline uint8_t OneByteOf(uint8_t code) { return kOneByteTable[code]; }

// A code with its points taken off (Hide Points): 0 for a point, the plain
// letter's code for a pointed letter, any other code itself.
uint8_t PlainCode(uint8_t code);

}  // namespace dovrel
