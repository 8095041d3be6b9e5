// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/reading_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "textcode/code_encoder.h"
#include "textcode/hebrew_unicode.h"
#include "textcode/reading_order.h"
#include "view/article_view.h"
#include "view/title_band.h"

namespace dovrel {

namespace {

// Turns a lesson's stored records into Unicode text in reading order, with a map between
// characters and the bytes they came from. MapRecordsBefore walks the records and AppendRecord
// reorders and decodes one, filling both directions of the map. The other functions cut text out
// of that map: the whole lesson, a range, or a heading found by its stored bytes. Points are
// always decoded into the map and dropped only when text is cut out, so positions in the map don't
// depend on that choice.
constexpr uint8_t kContinuationLevel = 64;

// One record in reading order, each code decoded on its own so that every
// character knows its byte.
bool AppendRecord(const uint8_t* text, size_t start, size_t length, bool rightToLeft, ReadingMap* map) {
  std::vector<uint8_t> reading(text + start, text + start + length);
  std::vector<size_t> from(length);
  for (size_t i = 0; i < length; ++i) from[i] = i;
  if (rightToLeft) {
    SwapReadingAndStoredOrder(reading.data(), length);
    // Entry i becomes the stored index of the i-th byte in reading order, so the map still leads
    // to the right byte after the swap.
    from = SwappedOrder(text + start, length);
  }
  auto direction = rightToLeft ? TextDirection::kRightToLeft : TextDirection::kLeftToRight;
  for (size_t i = 0; i < length; ++i) {
    size_t bad = 0;
    size_t before = map->text.size();
    if (!DecodeReadingText(&reading[i], 1, direction, &map->text, &bad)) return false;
    map->firstUnit[start + from[i]] = static_cast<uint32_t>(before);
    // Only the slots added by this code are filled, so if it gives several characters they all
    // lead to the same byte.
    map->byteOf.resize(map->text.size(), static_cast<uint32_t>(start + from[i]));
  }
  return true;
}

void AppendLineBreak(ReadingMap* map) {
  map->text.push_back(U'\n');
  map->byteOf.push_back(ReadingMap::kNone);
}

// The bytes of the records that start before `before`, with the lesson's
// closing zero when they are all of them.
size_t RecordsSize(const uint8_t* text, size_t before) {
  size_t at = 0;
  while (text[at] && at < before) at += std::strlen(reinterpret_cast<const char*>(text + at + 2)) + 3;
  // A record is a style byte, a second byte, its text and a 0. One of 5 characters takes 8 bytes,
  // and with the closing zero the size is 9.
  return at + 1;
}

// The map of the records that start before `before`.
bool MapRecordsBefore(const uint8_t* text, size_t before, ReadingMap* map) {
  *map = ReadingMap{};
  // Bytes that give no text, such as style bytes and separator records, keep kNone.
  map->firstUnit.assign(RecordsSize(text, before), ReadingMap::kNone);
  bool first = true;
  for (size_t at = 0; text[at] && at < before;) {
    uint8_t style = text[at], second = text[at + 1];
    size_t start = at + 2;
    size_t length = std::strlen(reinterpret_cast<const char*>(text + start));
    at = start + length + 1;
    if (IsSeparatorStyle(style)) continue;
    // A continuation joins the record before it without a line break; its own leading blank is
    // kept and parts the words.
    bool continuation = second >= kContinuationLevel && text[start] == ' ' && !first;
    if (!first && !continuation) AppendLineBreak(map);
    first = false;
    if (!AppendRecord(text, start, length, (style & kStyleRightToLeft) != 0, map)) return false;
  }
  // Breaks go between paragraphs and one after the last, so records A and B read as A, break, B,
  // break. A lesson of separators alone gives no text.
  if (!first) AppendLineBreak(map);
  return true;
}

// The characters of `count` stored bytes from `start`, in the map's text.
std::u32string StoredPartText(const ReadingMap& map, size_t start, size_t count, bool withPoints) {
  uint32_t begin = ReadingMap::kNone, end = 0;
  for (size_t at = start; at < start + count; ++at) {
    uint32_t unit = map.firstUnit[at];
    if (unit == ReadingMap::kNone) continue;
    // Right to left, stored order runs against reading order, so the range is gathered as a lowest
    // and a highest position: bytes at 9, 8 and 7 give 7 up to 10.
    begin = std::min(begin, unit);
    while (unit < map.byteOf.size() && map.byteOf[unit] == at) ++unit;
    end = std::max(end, unit);
  }
  return begin < end ? ReadingTextPart(map, begin, end, withPoints) : std::u32string();
}

}  // namespace

// With no limit on where a record may start, the walk ends at the 0 that stands in place of a
// style byte.
bool BuildReadingMap(const uint8_t* text, ReadingMap* map) { return MapRecordsBefore(text, SIZE_MAX, map); }

std::u32string ReadingTextPart(const ReadingMap& map, uint32_t begin, uint32_t end, bool withPoints) {
  std::u32string out;
  // An end past the text is cut back, and a begin at or past the end gives an empty string.
  end = std::min<uint32_t>(end, static_cast<uint32_t>(map.text.size()));
  for (uint32_t i = begin; i < end; ++i)
    if (withPoints || !IsHebrewMark(map.text[i])) out.push_back(map.text[i]);
  return out;
}

bool LessonReadingText(const uint8_t* text, bool withPoints, std::u32string* out) {
  ReadingMap map;
  if (!BuildReadingMap(text, &map)) return false;
  // Appends to what the caller already has, and only after the whole lesson has decoded; a failure
  // leaves the string as it was.
  out->append(ReadingTextPart(map, 0, static_cast<uint32_t>(map.text.size()), withPoints));
  return true;
}

std::u32string HeadingText(const ReadingMap& map, const uint8_t* text, int which, bool withPoints) {
  HeadingDescriptor headings[2];
  FindHeadings(text, &headings[0], &headings[1]);
  const HeadingDescriptor& h = headings[which == 0 ? 0 : 1];
  return h.length ? StoredPartText(map, h.text - text, h.length, withPoints) : std::u32string();
}

std::u32string LessonHeading(const uint8_t* text, int which, bool withPoints) {
  HeadingDescriptor headings[2];
  FindHeadings(text, &headings[0], &headings[1]);
  const HeadingDescriptor& h = headings[which == 0 ? 0 : 1];
  ReadingMap map;
  // The headings open the lesson: the records up to this one are enough.
  if (!h.length || !MapRecordsBefore(text, h.text - text, &map)) return std::u32string();
  // The heading's text starts two bytes into its record, so that record starts before the limit
  // and has been mapped too. A missing heading and a failed decoding both give an empty string.
  return StoredPartText(map, h.text - text, h.length, withPoints);
}

std::u32string SourceLine(const ReadingMap& map, const uint8_t* text, bool withPoints) {
  std::u32string line = HeadingText(map, text, 0, withPoints);
  std::u32string days = HeadingText(map, text, 1, withPoints);
  // The comma is added only between two headings that are both there; one alone stands without it.
  if (!line.empty() && !days.empty()) line += U", ";
  return line + days;
}

}  // namespace dovrel
