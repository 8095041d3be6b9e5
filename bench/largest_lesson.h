// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the view benchmarks share: the largest lesson of the real cycle and
// the reading font they lay it out in.
#include <cstring>
#include <utility>
#include <vector>

#include "state/app_state.h"
#include "store/packed_text.h"
#include "textcode/display_text.h"

namespace dovrel {

inline size_t TextSize(const uint8_t* text) {
  size_t pos = 0;
  while (text[pos]) pos += 2 + std::strlen(reinterpret_cast<const char*>(text + pos + 2)) + 1;
  return pos;
}

// The largest lesson of the cycle, and its number.
inline std::vector<uint8_t> LargestLesson(int* number) {
  std::vector<uint8_t> best;
  size_t bestSize = 0;
  for (int n = 1; n <= kLessonCount; ++n) {
    std::vector<uint8_t> text = LoadPackedText(n, nullptr);
    if (text.empty()) continue;
    size_t size = TextSize(text.data());
    if (size > bestSize) {
      best = std::move(text);
      bestSize = size;
      *number = n;
    }
  }
  return best;
}

constexpr char16_t kBenchFace[] = u"David CLM";
constexpr int kBenchFontSize = 16;

inline FontDescription BenchFont() {
  FontDescription font{};
  std::memcpy(font.faceName, kBenchFace, sizeof kBenchFace);
  font.size = kBenchFontSize;
  font.fontBase = kFontBaseUnicode;
  return font;
}

}  // namespace dovrel
