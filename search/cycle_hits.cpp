#include "search/cycle_hits.h"

#include <cstdlib>

#include "search/find_in_text.h"
#include "state/app_state.h"
#include "store/packed_text.h"

bool FindEveryHit(const uint8_t* text, const uint8_t* pattern, uint16_t lesson, uint16_t from,
                  std::vector<SearchHit>* hits) {
  // Each hit's start lies below the one before, so the walk ends.
  for (int start = from;;) {
    int length = 0;
    bool failed = false;
    uint16_t anchor = FindInLessonText(text, pattern, static_cast<uint16_t>(start), &length, &failed);
    if (failed) return false;
    if (!anchor) return true;
    hits->push_back(SearchHit{lesson, anchor, static_cast<uint16_t>(length)});
    start = anchor - length;
    if (start < 0) return true;
  }
}

CycleHits FindInCycle(const uint8_t* pattern, uint16_t onlyLesson) {
  CycleHits found;
  if (!pattern || !pattern[0]) return found;
  uint16_t first = onlyLesson ? onlyLesson : 1, last = onlyLesson ? onlyLesson : kLessonCount;
  for (uint16_t lesson = first; lesson <= last; ++lesson) {
    uint8_t* text = LoadPackedText(lesson, nullptr);
    if (!text) continue;
    size_t before = found.hits.size();
    found.failed = !FindEveryHit(text, pattern, lesson, 0, &found.hits);
    std::free(text);
    found.lessons += found.hits.size() > before;
    if (found.failed) break;
  }
  return found;
}
