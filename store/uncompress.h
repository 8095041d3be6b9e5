// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace dovrel {

// Where a compressed stream lies and how long its text is.
struct StreamDescriptor {
  const uint8_t* start;
  uint32_t length;
  uint32_t outputLength;
};

// Zero bytes after an unpacked text. The text's own last record may lack its
// closing zeros in a damaged block; this many still stop any record walk
// (lesson records: style, second byte, text, 0; index records: two key bytes,
// style, level, text, 0) inside the buffer.
constexpr uint32_t kTextTailZeros = 5;

// Unpacks the stream into outputLength bytes followed by kTextTailZeros
// zeros. None (empty) on failure, with the code in the optional slot:
// kStoreNoText for no descriptor, no stream or an empty text; kStoreShortStream, after
// reporting "UnCompress() buffer error!" (store_report.h), when the stream does not make the
// whole text. A stream that is damaged (a back-reference before the text's
// start, a two-byte code cut off at the stream's end) ends the unpacking
// there and so counts as short.
std::vector<uint8_t> UnCompress(const StreamDescriptor* stream, int* errorSlot);

}  // namespace dovrel
