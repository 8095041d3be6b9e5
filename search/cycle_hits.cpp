// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/cycle_hits.h"

#include <cstddef>
#include <vector>

#include "search/find_in_text.h"
#include "state/app_state.h"
#include "store/packed_text.h"

namespace dovrel {

void FindEveryHit(const uint8_t* text, const uint8_t* pattern, uint16_t lesson, uint16_t from,
                  std::vector<SearchHit>* hits) {
  ForEachHitInLessonText(text, pattern, from, [&](uint16_t anchor, int length) {
    hits->push_back(SearchHit{lesson, anchor, static_cast<uint16_t>(length)});
  });
}

CycleHits FindInCycle(const uint8_t* pattern, uint16_t onlyLesson) {
  CycleHits found;
  // Patterns end with a 0 byte, so a first byte of 0 means an empty one.
  if (!pattern || !pattern[0]) return found;
  // Both bounds are inclusive; a lesson number of 0 widens the range to the whole cycle.
  uint16_t first = onlyLesson ? onlyLesson : 1, last = onlyLesson ? onlyLesson : kLessonCount;
  for (uint16_t lesson = first; lesson <= last; ++lesson) {
    std::vector<uint8_t> text = LoadPackedText(lesson, nullptr);
    if (text.empty()) continue;
    size_t before = found.hits.size();
    FindEveryHit(text.data(), pattern, lesson, 0, &found.hits);
    // Adds 1 when the lesson brought any hits: two in lesson 3 and one in lesson 7 make three hits
    // but two lessons.
    found.lessons += found.hits.size() > before;
  }
  return found;
}

// Stops loading lessons at the first hit, where FindInCycle would go on to collect them all.
bool HasHitInCycle(const uint8_t* pattern) {
  if (!pattern || !pattern[0]) return false;
  for (uint16_t lesson = 1; lesson <= kLessonCount; ++lesson) {
    std::vector<uint8_t> text = LoadPackedText(lesson, nullptr);
    if (!text.empty() && FindInLessonText(text.data(), pattern, 0)) return true;
  }
  return false;
}

}  // namespace dovrel
