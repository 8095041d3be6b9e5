#include "view/reading_text.h"

#include <cstring>
#include <vector>

#include "textcode/code_encoder.h"
#include "textcode/hebrew_unicode.h"
#include "view/article_view.h"

namespace {

constexpr uint8_t kContinuationLevel = 64;

}  // namespace

bool AppendRecordReadingText(const uint8_t* codes, size_t length, bool rightToLeft, bool withPoints,
                             std::u32string* out) {
  std::vector<uint8_t> reading(codes, codes + length);
  if (rightToLeft) SwapReadingAndStoredOrder(&reading);
  std::u32string unicode;
  size_t bad = 0;
  auto direction = rightToLeft ? TextDirection::kRightToLeft : TextDirection::kLeftToRight;
  if (!DecodeReadingText(reading.data(), reading.size(), direction, &unicode, &bad)) return false;
  for (char32_t c : unicode)
    if (withPoints || !IsHebrewMark(c)) out->push_back(c);
  return true;
}

bool LessonReadingText(const uint8_t* text, bool withPoints, std::u32string* out) {
  bool first = true;
  for (size_t at = 0; text[at];) {
    uint8_t style = text[at], second = text[at + 1];
    const uint8_t* codes = text + at + 2;
    size_t length = std::strlen(reinterpret_cast<const char*>(codes));
    at += length + 3;
    if (IsSeparatorStyle(style)) continue;
    bool continuation = second >= kContinuationLevel && codes[0] == ' ' && !first;
    if (!first && !continuation) out->push_back(U'\n');
    first = false;
    if (!AppendRecordReadingText(codes, length, (style & kStyleRightToLeft) != 0, withPoints, out)) return false;
  }
  if (!first) out->push_back(U'\n');
  return true;
}
