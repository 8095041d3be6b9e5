// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the view benchmarks share: the largest lesson of the real cycle and
// the reading font they lay it out in.
#include <cstdlib>
#include <cstring>

#include "state/app_state.h"
#include "store/packed_text.h"
#include "textcode/display_text.h"

inline size_t TextSize(const uint8_t* text) {
  size_t pos = 0;
  while (text[pos]) pos += 2 + std::strlen(reinterpret_cast<const char*>(text + pos + 2)) + 1;
  return pos;
}

// The largest lesson of the cycle, and its number.
inline uint8_t* LargestLesson(int* number) {
  uint8_t* best = nullptr;
  size_t bestSize = 0;
  for (int n = 1; n <= kLessonCount; ++n) {
    uint8_t* text = LoadPackedText(n, nullptr);
    if (!text) continue;
    size_t size = TextSize(text);
    if (size > bestSize) {
      std::free(best);
      best = text;
      bestSize = size;
      *number = n;
    } else {
      std::free(text);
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
