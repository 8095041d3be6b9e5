// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace dovrel {

// Every hit of a pattern, as the search meets them one after another: in a
// lesson from the start offset on, in the cycle lesson by lesson.

struct SearchHit {
  uint16_t lesson;
  uint16_t anchor;  // the byte that matched the pattern's last byte
  uint16_t length;  // the hit covers anchor - length + 1 up to the anchor
};

// Appends the hits of one lesson text from `from` on, each search going on
// below the one before.
void FindEveryHit(const uint8_t* text, const uint8_t* pattern, uint16_t lesson, uint16_t from,
                  std::vector<SearchHit>* hits);

struct CycleHits {
  std::vector<SearchHit> hits;  // by lesson, each lesson's in the order the search meets them
  int lessons = 0;              // lessons with a hit
};

// The hits in lessons 1 to 245, or in `onlyLesson` alone when it is not 0. A
// lesson that cannot be loaded is passed over; an empty pattern finds nothing.
CycleHits FindInCycle(const uint8_t* pattern, uint16_t onlyLesson);
// Whether the cycle has a hit of a pattern at all: what Search Again finds
// going once round it.
bool HasHitInCycle(const uint8_t* pattern);

}  // namespace dovrel
