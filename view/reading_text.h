#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A lesson's packed text as a reader would copy it: each paragraph one line
// of Unicode in reading order (a continuation record stays on its
// paragraph's line), rules left out. Without points, the vowel points and
// accents are dropped and the letters kept. False at a code no source text
// gives.
bool LessonReadingText(const uint8_t* text, bool withPoints, std::u32string* out);

// One record's codes (stored order for right-to-left text) appended to `out`
// as Unicode in reading order. False at a code no source text gives.
bool AppendRecordReadingText(const uint8_t* codes, size_t length, bool rightToLeft, bool withPoints,
                             std::u32string* out);
