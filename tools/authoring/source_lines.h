// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "textcode/code_encoder.h"

namespace dovrel {

// The line structure shared by the lesson and index sources: UTF-8 text, one
// record a line, fields separated by one blank, the record's text last and
// running to the end of the line. Empty lines and lines starting with '#' are
// skipped.

struct SourceError {
  size_t line = 0;    // 1-based
  size_t column = 0;  // 1-based, counted in characters
  std::string message;
};

struct SourceLine {
  size_t number;
  std::u32string text;
};

// False at the first line that is not UTF-8.
bool SplitSourceLines(std::string_view source, std::vector<SourceLine>* lines, SourceError* error);

// The field that starts at `*pos`, up to the next blank; `*pos` moves past
// that blank. The last field (the text) is the rest of the line.
std::u32string TakeField(const std::u32string& line, size_t* pos);

// A line's text from `start` in reading order to codes in stored order
// (reversed for right-to-left text), closed by a 0; the error names the
// column of a character without a code.
bool AppendRecordText(const SourceLine& line, size_t start, TextDirection direction, std::vector<uint8_t>* out,
                      SourceError* error);

// The opposite: a record's stored text to source text in reading order.
bool AppendPrintedText(const uint8_t* text, size_t length, TextDirection direction, std::string* out);

// "PATH:LINE:COLUMN: MESSAGE".
std::string FormatSourceError(std::string_view path, const SourceError& error);

}  // namespace dovrel
