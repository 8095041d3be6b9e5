// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/lesson_compiler.h"

#include <cstring>

#include "textcode/utf8.h"
#include "tools/authoring/packer.h"
#include "tools/authoring/paragraph_words.h"

namespace dovrel {

namespace {

// Turns lesson source lines into paragraph records and back. Compiling splits the source, then for
// each line parses the style word, the second-byte word and the text, and appends style byte,
// second byte, text codes and a closing 0. Printing first measures where the closed records end,
// then walks them with the same layout. Both ways take the text direction from the style byte, so
// the style must be known before the text is handled.
TextDirection DirectionOf(uint8_t style) {
  return style & kRightToLeftBit ? TextDirection::kRightToLeft : TextDirection::kLeftToRight;
}

bool CompileRecord(const SourceLine& line, std::vector<uint8_t>* text, SourceError* error) {
  size_t pos = 0;
  std::string styleWord = EncodeUtf8(TakeField(line.text, &pos));
  uint8_t style = 0;
  std::string reason;
  if (!ParseStyleWords(styleWord, &style, &reason)) {
    *error = {line.number, 1, "bad paragraph style '" + styleWord + "': " + reason};
    return false;
  }
  // TakeField has already stepped past the blank, so pos is the 0-based start of the second field:
  // in "p - x" it is 2, reported as column 3.
  size_t secondColumn = pos + 1;
  std::string secondWord = EncodeUtf8(TakeField(line.text, &pos));
  uint8_t second = 0;
  // The same byte means a width in a separator and a column and indent in text, so the style picks
  // the grammar. A line that ends after its style gives an empty word here, which is refused.
  if (!ParseSecondWords(secondWord, IsSeparatorStyle(style), &second)) {
    *error = {line.number, secondColumn,
              "bad second byte '" + secondWord + "': " +
                  (IsSeparatorStyle(style) ? "write '-', Npx (1 to 160) or N% (2 to 190, even)"
                                           : "write '-', cN (N 1 to 3), iN (N 0 to 63) or cNiM")};
    return false;
  }
  text->push_back(style);
  text->push_back(second);
  return AppendRecordText(line, pos, DirectionOf(style), text, error);
}

}  // namespace

bool CompileLessonSource(std::string_view source, std::vector<uint8_t>* text, SourceError* error) {
  std::vector<SourceLine> lines;
  if (!SplitSourceLines(source, &lines, error)) return false;
  text->clear();
  for (const SourceLine& line : lines) {
    if (!CompileRecord(line, text, error)) return false;
    // Checked after each record, closing 0 included, so the error names the line that crossed the
    // limit.
    if (text->size() > kMaxPackedText) {
      *error = {line.number, 1, "the lesson grows past " + std::to_string(kMaxPackedText) + " bytes here"};
      return false;
    }
  }
  // Reached when the source has only empty and '#' lines. Past this point text holds at least one
  // record of three bytes, which the indexing below needs.
  if (text->empty()) {
    *error = {1, 1, "no paragraphs"};
    return false;
  }
  // The reader refuses a lesson that opens with an empty text paragraph.
  if (!IsSeparatorStyle((*text)[0]) && (*text)[2] == 0) {
    *error = {lines.front().number, 1, "the first paragraph has no text (the reader would not show the lesson)"};
    return false;
  }
  return true;
}

size_t MeasureLessonText(const uint8_t* text, size_t size) {
  size_t at = 0;
  while (at + 2 <= size && text[at] != 0) {
    // The search starts after the two head bytes because the second byte may itself be 0. For DC
    // 00 61 00 00 it finds the 0 at 3, so the next record would start at 4, where the 0 ends the
    // walk.
    const void* end = std::memchr(text + at + 2, 0, size - at - 2);
    if (!end) break;
    at = static_cast<const uint8_t*>(end) - text + 1;
  }
  return at;
}

bool PrintLessonText(const uint8_t* text, size_t size, std::string* source, std::string* error) {
  size_t length = MeasureLessonText(text, size);
  // Measuring stops at the start of an unclosed record, so a nonzero byte there tells that case
  // from an end mark.
  if (length < size && text[length] != 0) {
    *error = "the record at byte " + std::to_string(length) + " has no closing 0";
    return false;
  }
  for (size_t at = 0; at < length;) {
    uint8_t style = text[at], second = text[at + 1];
    size_t textLength = std::strlen(reinterpret_cast<const char*>(text + at + 2));
    *source += StyleWords(style) + " " + SecondWords(second, IsSeparatorStyle(style));
    // A record without text prints no blank after its second word. Otherwise exactly one is added,
    // the one TakeField consumes, so blanks that belong to the text survive a round trip.
    if (textLength) *source += " ";
    if (!AppendPrintedText(text + at + 2, textLength, DirectionOf(style), source)) {
      *error = "the record at byte " + std::to_string(at) + " holds a code with no source form";
      return false;
    }
    *source += "\n";
    // Three more than the text: the style byte, the second byte and the closing 0.
    at += textLength + 3;
  }
  return true;
}

}  // namespace dovrel
