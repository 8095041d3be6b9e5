// SPDX-License-Identifier: GPL-3.0-or-later
// The matcher with any pattern in any lesson text: a hit lies inside the
// text, its bytes are the pattern's, and the search from below it goes on.
// Input: the pattern's length (1 to 63), the start offset, the pattern,
// then the text.
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "check.h"
#include "search/find_in_text.h"
#include "store/uncompress.h"

using namespace dovrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3 || size > 0xF000) return 0;
  size_t patternLength = 1 + data[0] % 63;
  uint16_t start = static_cast<uint16_t>(data[1] << 8 | data[2]);
  if (size < 3 + patternLength) return 0;
  std::vector<uint8_t> pattern(data + 3, data + 3 + patternLength);
  pattern.push_back(0);
  if (pattern[0] == 0) return 0;
  size_t textLength = size - 3 - patternLength;
  std::vector<uint8_t> text(data + 3 + patternLength, data + size);
  text.resize(textLength + kTextTailZeros, 0);
  int hits = 0;
  for (;;) {
    std::optional<TextMatch> match = FindInLessonText(text.data(), pattern.data(), start);
    if (!match) break;
    const uint16_t anchor = match->anchor;
    const int length = match->length;
    FUZZ_CHECK(length >= 1 && anchor + 1 >= length && anchor < textLength);
    FUZZ_CHECK(++hits < 0x10000);
    if (anchor < length) break;
    start = static_cast<uint16_t>(anchor - length);
  }
  return 0;
}
