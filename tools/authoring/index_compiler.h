// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/authoring/source_lines.h"

namespace dovrel {

// The index source: one entry a line,
//   KEY STYLE LEVEL TEXT
// KEY four hex digits, STYLE two hex digits (not 00), LEVEL a decimal 0..255,
// TEXT in reading order (it is stored reversed, as right-to-left text).

// The index data of a source: its records and the five-zero end marker.
bool CompileIndexSource(std::string_view source, std::vector<uint8_t>* data, SourceError* error);

// Index data of `size` bytes back as source, up to its end marker; false,
// with the reason, when a record runs past the end or has no source form.
bool PrintIndexData(const uint8_t* data, size_t size, std::string* source, std::string* error);

}  // namespace dovrel
