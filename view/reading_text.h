// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dovrel {

// A lesson's packed text as a reader would copy it: each paragraph one line
// of Unicode in reading order (a continuation record stays on its
// paragraph's line), rules left out. Without points, the vowel points and
// accents are dropped and the letters kept. False at a code no source text
// gives.
bool LessonReadingText(const uint8_t* text, bool withPoints, std::u32string* out);

// The reading text with its points, and which byte of the lesson each of
// its characters comes from; the selection and the accessible text count in
// its characters.
struct ReadingMap {
  static constexpr uint32_t kNone = UINT32_MAX;
  std::u32string text;
  std::vector<uint32_t> firstUnit;  // per byte of the lesson: its first character, or kNone
  std::vector<uint32_t> byteOf;     // per character: its byte, or kNone for a line break
};
bool BuildReadingMap(const uint8_t* text, ReadingMap* map);

// Characters [begin, end) of the map's text, without the points unless asked.
std::u32string ReadingTextPart(const ReadingMap& map, uint32_t begin, uint32_t end, bool withPoints);

// The lesson's first heading (its title) or second (the days it is read
// on) in reading order; empty when there is none.
std::u32string HeadingText(const ReadingMap& map, const uint8_t* text, int which, bool withPoints);
// The same from the lesson alone: only the records up to the heading are
// read, and a fault in the text after it does not take the heading away.
std::u32string LessonHeading(const uint8_t* text, int which, bool withPoints);
// Both, joined by ", ", as the line that names where a copy comes from.
std::u32string SourceLine(const ReadingMap& map, const uint8_t* text, bool withPoints);

}  // namespace dovrel
