// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/option_values.h"

#include <charconv>
#include <cstring>
#include <string>

#include "textcode/utf8.h"

namespace dovrel {

// Turns command-line text into checked integers and font settings. ParsePair and TakeFontOption
// pass their numbers through ParseNumber, which stores a result only when the whole text has
// parsed and lies in range. TakeFontOption leaves the caller's index on the value, so the caller's
// own loop step then moves past it.
bool ParseNumber(std::string_view text, int low, int high, int* out) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high) return false;
  *out = value;
  return true;
}

// The first separator splits the text; a bad second number leaves *a already written.
bool ParsePair(std::string_view text, char separator, int low, int high, int* a, int* b) {
  size_t at = text.find(separator);
  return at != std::string_view::npos && ParseNumber(text.substr(0, at), low, high, a) &&
         ParseNumber(text.substr(at + 1), low, high, b);
}

int TakeFontOption(int argc, char** argv, int* i, int lowestSize, FontDescription* font) {
  const char* option = argv[*i];
  bool face = !std::strcmp(option, "--font"), size = !std::strcmp(option, "--font-size"),
       base = !std::strcmp(option, "--font-base");
  if (!face && !size && !base) return 0;
  if (*i + 1 >= argc) return -1;
  std::string_view value = argv[++*i];
  if (face) {
    constexpr size_t kRoom = sizeof font->faceName / sizeof font->faceName[0];
    std::u16string units;
    // A face as long as the array is refused, so the zeroing below leaves a terminating zero; copy
    // adds none.
    if (!Utf8ToUtf16(value, &units) || units.size() >= kRoom) return -1;
    std::memset(font->faceName, 0, sizeof font->faceName);
    units.copy(font->faceName, units.size());
    return 1;
  }
  if (size) return ParseNumber(value, lowestSize, 400, &font->size) ? 1 : -1;
  int b = 0;
  if (!ParseNumber(value, 97, 1488, &b) || (b != 97 && b != 224 && b != 1488)) return -1;
  font->fontBase = b;
  return 1;
}

}  // namespace dovrel
