// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/source_lines.h"

#include "textcode/utf8.h"
#include "textcode/hebrew_unicode.h"

namespace dovrel {

namespace {

// How many characters the first `offset` bytes of valid UTF-8 hold.
size_t CharactersBefore(std::string_view bytes, size_t offset) {
  size_t count = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: the three bytes D7 90 61
  // hold two characters.
  for (size_t i = 0; i < offset; ++i) count += (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80;
  return count;
}

}  // namespace

bool SplitSourceLines(std::string_view source, std::vector<SourceLine>* lines, SourceError* error) {
  size_t number = 0;
  for (size_t start = 0; start < source.size();) {
    size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view bytes = source.substr(start, end - start);
    // Lines ending in CR LF read the same as those ending in LF.
    if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
    start = end + 1;
    // Counted before empty and '#' lines are dropped, so error positions match the line numbers of
    // the source.
    ++number;
    SourceLine line{number, {}};
    size_t bad = 0;
    // Decoding comes before the skip below, so a comment line must be valid UTF-8 too.
    if (!DecodeUtf8(bytes, &line.text, &bad)) {
      *error = {number, CharactersBefore(bytes, bad) + 1, "not UTF-8 text"};
      return false;
    }
    // Only a '#' in the first column makes a comment, and a line of blanks is not empty: it goes
    // on to the compiler.
    if (line.text.empty() || line.text[0] == '#') continue;
    lines->push_back(std::move(line));
  }
  return true;
}

// Takes the characters up to the next blank and steps over that one blank only. In "p - x" pos
// goes 0, 2, 4; two blanks in a row give an empty field. At the end of the line pos stays at its
// size.
std::u32string TakeField(const std::u32string& line, size_t* pos) {
  size_t end = line.find(' ', *pos);
  if (end == std::u32string::npos) end = line.size();
  std::u32string field = line.substr(*pos, end - *pos);
  *pos = end < line.size() ? end + 1 : end;
  return field;
}

bool AppendRecordText(const SourceLine& line, size_t start, TextDirection direction, std::vector<uint8_t>* out,
                      SourceError* error) {
  std::vector<uint8_t> codes;
  EncodeFailure failure;
  // Positions count characters, not bytes, since the line is UTF-32.
  if (!EncodeReadingText(std::u32string_view(line.text).substr(start), direction, &codes, &failure)) {
    *error = {line.number, start + failure.position + 1, failure.reason + ": " + DescribeCharacter(failure.character)};
    return false;
  }
  if (direction == TextDirection::kRightToLeft) SwapReadingAndStoredOrder(&codes);
  // Nothing is appended until encoding has succeeded, so a failure leaves out as it was.
  out->insert(out->end(), codes.begin(), codes.end());
  out->push_back(0);
  return true;
}

bool AppendPrintedText(const uint8_t* text, size_t length, TextDirection direction, std::string* out) {
  // A copy, because the swap below works in place and the input is const.
  std::vector<uint8_t> codes(text, text + length);
  if (direction == TextDirection::kRightToLeft) SwapReadingAndStoredOrder(&codes);
  std::u32string unicode;
  size_t bad = 0;
  if (!DecodeReadingText(codes.data(), codes.size(), direction, &unicode, &bad)) return false;
  out->append(EncodeUtf8(unicode));
  return true;
}

std::string FormatSourceError(std::string_view path, const SourceError& error) {
  return std::string(path) + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
         error.message;
}

}  // namespace dovrel
