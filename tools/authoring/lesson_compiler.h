// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/authoring/source_lines.h"

namespace dovrel {

// The lesson source: one paragraph record a line,
//   STYLE SECOND TEXT
// with STYLE and SECOND written as in paragraph_words.h and TEXT in reading
// order. Blanks at either end of TEXT are kept. A continuation record's
// stored text begins with a blank, which in right-to-left text, stored
// reversed, is the blank that ends the line.

// The lesson text of a source: its records, each closed by a 0. The end mark
// is the 0 the unpacker puts after the text.
bool CompileLessonSource(std::string_view source, std::vector<uint8_t>* text, SourceError* error);

// A lesson text of `size` bytes back as source, up to its end mark; false,
// with the reason, for a record that runs past the end or has no source form.
bool PrintLessonText(const uint8_t* text, size_t size, std::string* source, std::string* error);

// Bytes from `text` up to the end mark (a 0 where a style byte would be) or
// `size`, whichever comes first; the records must close before it.
size_t MeasureLessonText(const uint8_t* text, size_t size);

}  // namespace dovrel
