// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/pointed_sample.h"

#include <cstring>

#include "store/packed_text.h"

namespace dovrel {

namespace {

constexpr int kSampleWords = 9;
constexpr uint8_t kRightToLeft = 0x10;
constexpr uint8_t kBlank = 0x20;

// The last `words` words of a stored right-to-left text: its first in reading order.
std::vector<uint8_t> FirstWords(const uint8_t* codes, size_t length, int words) {
  size_t start = length;
  for (int blanks = 0; start > 0; --start)
    if (codes[start - 1] == kBlank && ++blanks == words) break;
  return std::vector<uint8_t>(codes + start, codes + length);
}

}  // namespace

std::vector<uint8_t> PointedSample() {
  std::vector<uint8_t> sample;
  std::vector<uint8_t> lesson = LoadPackedText(1, nullptr);
  const uint8_t* text = lesson.empty() ? nullptr : lesson.data();
  // The first right-to-left paragraph of a sentence's length, past the headings.
  for (size_t at = 0; text && text[at] && sample.empty();) {
    const uint8_t* codes = text + at + 2;
    size_t length = std::strlen(reinterpret_cast<const char*>(codes));
    size_t blanks = 0;
    for (size_t i = 0; i < length; ++i) blanks += codes[i] == kBlank;
    if ((text[at] & kRightToLeft) && blanks >= kSampleWords) sample = FirstWords(codes, length, kSampleWords);
    at += length + 3;
  }
  return sample;
}

}  // namespace dovrel
