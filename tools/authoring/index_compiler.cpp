// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/index_compiler.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "textcode/utf8.h"
#include "tools/authoring/packer.h"

namespace dovrel {

namespace {

// Turns the index source into byte records and prints such records back as source. Each line
// becomes a four-byte head, holding the key with its low byte first, the style and the level,
// followed by its text. The reader finds the end of a text by its 0 byte and the end of the index
// by a style of 0. For that reason the compiler refuses style 00 and closes the data with zeros.
// Both directions must change together.
constexpr size_t kRecordHead = 4;
// Five zeros make an empty record: a head with style 0 and the 0 that ends a text.
constexpr size_t kEndMarker = 5;

// With `digits` 0 any length will do. The whole field must be used up, so "12x" fails, and so do a
// sign, a 0x prefix and a value too large for unsigned.
bool ParseField(const std::u32string& field, int base, size_t digits, unsigned max, unsigned* value) {
  std::string text = EncodeUtf8(field);
  if (text.empty() || (digits && text.size() != digits)) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value, base);
  return ec == std::errc() && end == text.data() + text.size() && *value <= max;
}

bool CompileEntry(const SourceLine& line, std::vector<uint8_t>* data, SourceError* error) {
  size_t pos = 0;
  unsigned key = 0, style = 0, level = 0;
  if (!ParseField(TakeField(line.text, &pos), 16, 4, 0xFFFF, &key)) {
    *error = {line.number, 1, "the key must be four hex digits"};
    return false;
  }
  // Noted before the field is taken and `pos` moves on, so that the message points to where the
  // field begins, counted from 1.
  size_t column = pos + 1;
  if (!ParseField(TakeField(line.text, &pos), 16, 2, 0xFF, &style) || style == 0) {
    *error = {line.number, column, "the style must be two hex digits, not 00"};
    return false;
  }
  column = pos + 1;
  if (!ParseField(TakeField(line.text, &pos), 10, 0, 0xFF, &level)) {
    *error = {line.number, column, "the level must be a number from 0 to 255"};
    return false;
  }
  // Key 1A2B is stored as 2B 1A.
  data->insert(data->end(), {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(style),
                             static_cast<uint8_t>(level)});
  return AppendRecordText(line, pos, TextDirection::kRightToLeft, data, error);
}

}  // namespace

bool CompileIndexSource(std::string_view source, std::vector<uint8_t>* data, SourceError* error) {
  std::vector<SourceLine> lines;
  if (!SplitSourceLines(source, &lines, error)) return false;
  data->clear();
  for (const SourceLine& line : lines) {
    if (!CompileEntry(line, data, error)) return false;
    // Room for the end marker is counted at each entry, so the error names the first line that
    // leaves too little.
    if (data->size() + kEndMarker > kMaxPackedText) {
      *error = {line.number, 1, "the index grows past " + std::to_string(kMaxPackedText) + " bytes here"};
      return false;
    }
  }
  // The index list shows nothing of data whose first entry has no text.
  if (!data->empty() && (*data)[kRecordHead] == 0) {
    *error = {lines.front().number, 1, "the first entry has no text (the index would show nothing)"};
    return false;
  }
  // A source without entries still gets the marker, and is then five zeros long.
  data->insert(data->end(), kEndMarker, 0);
  return true;
}

// Appends to `source` without clearing it; after a failure it holds what was printed so far.
bool PrintIndexData(const uint8_t* data, size_t size, std::string* source, std::string* error) {
  size_t at = 0;
  while (at + kRecordHead <= size && data[at + 2] != 0) {
    const void* end = std::memchr(data + at + kRecordHead, 0, size - at - kRecordHead);
    // Leaves `at` on a record whose style is not 0, so the test after the loop reports the missing
    // end marker.
    if (!end) break;
    size_t textLength = static_cast<const uint8_t*>(end) - (data + at + kRecordHead);
    char head[24];
    std::snprintf(head, sizeof head, "%04X %02X %u", data[at] | data[at + 1] << 8, data[at + 2], data[at + 3]);
    *source += head;
    if (textLength) *source += " ";
    if (!AppendPrintedText(data + at + kRecordHead, textLength, TextDirection::kRightToLeft, source)) {
      *error = "the entry at byte " + std::to_string(at) + " holds a code with no source form";
      return false;
    }
    *source += "\n";
    // Steps over the head, the text and its closing 0.
    at += kRecordHead + textLength + 1;
  }
  if (at + kRecordHead > size || data[at + 2] != 0) {
    *error = "the index has no end marker";
    return false;
  }
  return true;
}

}  // namespace dovrel
