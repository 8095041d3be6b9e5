// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dovrel {

// Unicode text in reading order to the internal one-byte code and back. The
// codes come out in reading order too: each letter's code, then the codes of
// the points it carries. Right-to-left text is pointed Hebrew with ASCII
// punctuation and digits; left-to-right text is shown byte for byte, so it
// takes printable Latin-1 and no Hebrew.

enum class TextDirection { kLeftToRight, kRightToLeft };

struct EncodeFailure {
  size_t position = 0;  // index of the offending character in the text
  char32_t character = 0;
  std::string reason;
};

// Letters may come precomposed (U+FB2A ...) or as a letter and its marks in
// any order. False at the first character without a code.
bool EncodeReadingText(std::u32string_view text, TextDirection direction, std::vector<uint8_t>* codes,
                       EncodeFailure* failure);

// The codes back as text, pointed letters as a letter and its marks. False
// at a code no source text gives, with its index.
bool DecodeReadingText(const uint8_t* codes, size_t count, TextDirection direction, std::u32string* text,
                       size_t* badIndex);

// Reading order to the stored order of a right-to-left paragraph and back
// (the same step both ways): the codes reversed, with brackets mirrored and
// numbers kept left to right so that the stored order is the order on screen.
void SwapReadingAndStoredOrder(std::vector<uint8_t>* codes);

}  // namespace dovrel
