// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

namespace dovrel {

// The search string in one lesson text: every paragraph record (separators
// too), from the one holding `startOffset` downwards in it (nothing of it from its
// second byte), then each later
// record whole from its last byte. None when nothing matches. The search
// takes no memory.
struct TextMatch {
  uint16_t anchor;  // the byte that matched the pattern's last byte
  int length;       // the match covers anchor - length + 1 up to the anchor
};
std::optional<TextMatch> FindInLessonText(const uint8_t* text, const uint8_t* pattern, uint16_t startOffset);

// The same search walking the lesson once for many hits: it keeps the
// record it stopped in, so a start at or past that record's first byte (the
// next hit's, just below the one before) goes on from there, and the records
// before it are not walked again. An earlier start walks from the text's
// start. Text and pattern stay the caller's and must outlive the search.
struct LessonTextSearch {
  const uint8_t* text;
  const uint8_t* pattern;
  int patternLength;
  const uint8_t* record;   // the record the last search stopped in
  const uint8_t* textEnd;  // the 0 that closes its text (when it is no end)
};

LessonTextSearch StartLessonTextSearch(const uint8_t* text, const uint8_t* pattern);
// As FindInLessonText from `startOffset`.
std::optional<TextMatch> FindNextInLessonText(LessonTextSearch& search, uint16_t startOffset);

// Every hit from `startOffset` on, each search going on just below the hit
// before, as the companion lists them: onHit(anchor, length) for each, in
// order. The number of hits.
template <typename OnHit>
int ForEachHitInLessonText(const uint8_t* text, const uint8_t* pattern, uint16_t startOffset, OnHit onHit) {
  LessonTextSearch search = StartLessonTextSearch(text, pattern);
  int hits = 0;
  // The starts only go down within a record and on to later records, so
  // this ends.
  for (std::optional<TextMatch> match = FindNextInLessonText(search, startOffset); match;
       match = FindNextInLessonText(search, static_cast<uint16_t>(match->anchor - match->length)), ++hits)
    onHit(match->anchor, match->length);
  return hits;
}

}  // namespace dovrel
