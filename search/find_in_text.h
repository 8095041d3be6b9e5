// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The search string in one lesson text: every paragraph record (separators
// too), from the one holding `startOffset` downwards in it (nothing of it from its
// second byte), then each later
// record whole from its last byte. The anchor's offset (the byte that
// matched the pattern's last byte), or 0 when nothing matches; `length` is
// written only on a match, and the match covers anchor - length + 1 up to
// the anchor. The search takes no memory, so `failed` (may be none) is
// always cleared; it stays for the callers that still ask.
uint16_t FindInLessonText(const uint8_t* text, const uint8_t* pattern, uint16_t startOffset, int* length,
                          bool* failed);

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
uint16_t FindNextInLessonText(LessonTextSearch& search, uint16_t startOffset, int* length);

// Every hit from `startOffset` on, each search going on just below the hit
// before, as the companion lists them: onHit(anchor, length) for each, in
// order. The number of hits.
template <typename OnHit>
int ForEachHitInLessonText(const uint8_t* text, const uint8_t* pattern, uint16_t startOffset, OnHit onHit) {
  LessonTextSearch search = StartLessonTextSearch(text, pattern);
  int hits = 0;
  int length = 0;
  // The starts only go down within a record and on to later records, so
  // this ends.
  for (uint16_t start = startOffset; uint16_t anchor = FindNextInLessonText(search, start, &length); ++hits) {
    onHit(anchor, length);
    start = static_cast<uint16_t>(anchor - length);
  }
  return hits;
}
