// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace dovrel {

// What the program knows of the Hebrew characters of Unicode.

constexpr char32_t kUnicodeAlef = 0x05D0;
constexpr char32_t kUnicodeTav = 0x05EA;

inline bool IsHebrewLetter(char32_t c) { return c >= kUnicodeAlef && c <= kUnicodeTav; }

// Points, accents and other marks that sit on the letter before them.
bool IsHebrewMark(char32_t c);

// Hebrew punctuation as the lessons store it, the ASCII sign for it: maqaf
// '-', geresh '\'', gershayim '"'; any other character unchanged.
char32_t AsciiStandInForHebrew(char32_t c);

// A precomposed letter (U+FB1D..U+FB4E) as its letter and marks, in the
// canonical decomposition; empty for any other character.
std::u32string_view DecomposeHebrew(char32_t c);

// The character for a message: its number, its name when it is Hebrew, and
// the glyph itself, e.g. "U+05BF HEBREW POINT RAFE 'ֿ'".
std::string DescribeCharacter(char32_t c);

}  // namespace dovrel
