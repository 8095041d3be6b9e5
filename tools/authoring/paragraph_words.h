// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace dovrel {

// The two bytes in front of a lesson paragraph, written as words.
//
// Style: "h1" (first heading, 0xDC), "h2" (second heading, 0xD1), "p" (a
// right-to-left paragraph flush right with a gap, 0xB0), or words joined by
// '+': rule (separator), key, small, large, bold, rtl, right, center, gap,
// left (no bit).
//
// Second byte of a text paragraph: "-" for 0, else cN (first-word column of
// level N, 1..3) and/or iN (indent of N pixels, 0..63), e.g. "c2i5".
// Of a separator: "-" (no rule), "Npx" (1..160 pixels) or "N%" (2..190, even).

constexpr uint8_t kSeparatorBits = 0x07;
constexpr uint8_t kRightToLeftBit = 0x10;

inline bool IsSeparatorStyle(uint8_t style) { return (style & kSeparatorBits) == kSeparatorBits; }

// False, with the reason when asked, for an unknown word, a style of 0 or
// the rule's bits (key+small+large) on a style that does not name "rule".
bool ParseStyleWords(std::string_view words, uint8_t* style, std::string* reason = nullptr);
std::string StyleWords(uint8_t style);

// False for a malformed or out-of-range value (a sign included).
bool ParseSecondWords(std::string_view words, bool separator, uint8_t* second);
std::string SecondWords(uint8_t second, bool separator);

}  // namespace dovrel
