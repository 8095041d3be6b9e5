// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace dovrel {

// Font bases: where the display font keeps alef.
constexpr int kFontBaseLatin = 97;     // letters at the Latin lower case: bytes pass through
constexpr int kFontBaseOneByte = 224;  // letters at 224..250: points dropped
constexpr int kFontBaseUnicode = 1488; // U+05D0

// Converts at most length internal characters (stopping early at a 0 byte) to
// UTF-16 for a font with the given base (97, 224 or 1488), in place of what
// `units` held. A string reused for run after run keeps its room, so that
// once grown a conversion takes no memory. With reverse on and a base other
// than 97 the result is in reading order.
void ToDisplayText(const uint8_t* text, int length, int fontBase, bool reverse, std::u16string& units);
// The same into a string of its own.
std::u16string ToDisplayText(const uint8_t* text, int length, int fontBase, bool reverse);

// Reverses count units in place and mirrors (), [] and {}.
void ReverseDisplayText(char16_t* units, int count);

// Writes the internal code of typed UTF-16 text, 0-terminated, into out, a
// buffer of outSize bytes: letters of a font with the given base go back to
// 97..123, a run of blanks keeps only its last blank, anything else keeps its
// low byte. Text that does not fit is cut; an outSize below 1 writes nothing.
void FromDisplayText(const char16_t* text, int fontBase, uint8_t* out, int outSize);

}  // namespace dovrel
