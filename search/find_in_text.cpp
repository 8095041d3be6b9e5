// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/find_in_text.h"

#include <cstring>

#include "search/matcher.h"

namespace dovrel {

namespace {

// A record is two leading bytes followed by text up to a 0; the result points at that 0.
const uint8_t* TextEndOf(const uint8_t* record) {
  return record + 2 + std::strlen(reinterpret_cast<const char*>(record + 2));
}

void MoveToRecord(LessonTextSearch& search, const uint8_t* record) {
  search.record = record;
  // A first byte of 0 ends the lesson, and no text is looked for behind it.
  search.textEnd = *record ? TextEndOf(record) : record;
}

}  // namespace

LessonTextSearch StartLessonTextSearch(const uint8_t* text, const uint8_t* pattern) {
  LessonTextSearch search{text, pattern, static_cast<int>(std::strlen(reinterpret_cast<const char*>(pattern))),
                          nullptr, nullptr};
  MoveToRecord(search, text);
  return search;
}

std::optional<TextMatch> FindNextInLessonText(LessonTextSearch& search, uint16_t startOffset) {
  const uint8_t* text = search.text;
  // Goes on from the record kept by the last call, and returns to the first one only when the
  // start lies before it.
  if (search.record - text > startOffset) MoveToRecord(search, text);
  for (; *search.record; MoveToRecord(search, search.textEnd + 1)) {
    if (search.textEnd - text < startOffset) continue;
    // A start on the record's second byte, just below a hit at its text's
    // first byte, leaves nothing of this record to search.
    const uint8_t* begin = search.record + 2;
    // Matching runs backward. With text at offsets 102 to 111, a start of 105 searches down from
    // 105, while a start of 50 searches from 111.
    const uint8_t* from = startOffset >= begin - 1 - text ? text + startOffset : search.textEnd - 1;
    int found = 0;
    if (const uint8_t* anchor = MatchBackward(begin, search.pattern, search.patternLength, from, &found))
      return TextMatch{static_cast<uint16_t>(anchor - text), found};
  }
  return std::nullopt;
}

// Keeps no state between calls, so each one walks the records from the lesson's beginning.
std::optional<TextMatch> FindInLessonText(const uint8_t* text, const uint8_t* pattern, uint16_t startOffset) {
  LessonTextSearch search = StartLessonTextSearch(text, pattern);
  return FindNextInLessonText(search, startOffset);
}

}  // namespace dovrel
