// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/uncompress.h"

#include <algorithm>
#include <cstring>

#include "store/store_errors.h"
#include "store/store_report.h"

namespace dovrel {

namespace {

// Copies `length` bytes from `distance` back; byte by byte a reference
// nearer than its length repeats itself. With 16 bytes of room and the
// source at least 8 back, two 8-byte moves do it (the second reads what the
// first wrote); what they write past the copy is written again after it.
inline void CopyBack(uint8_t* op, size_t distance, size_t length, const uint8_t* outEnd) {
  const uint8_t* from = op - distance;
  if (distance >= 8 && outEnd - op >= 16) {
    std::memcpy(op, from, 8);
    std::memcpy(op + 8, from + 8, 8);
    return;
  }
  for (size_t i = 0; i < length; ++i) op[i] = from[i];
}

// Decodes into out[0, outLength) and returns how many bytes it made. Stops at
// either end, and at a code it cannot carry out without reading outside the
// stream or before the output.
size_t DecodeStream(const uint8_t* in, size_t inLength, uint8_t* out, size_t outLength) {
  const uint8_t* ip = in;
  const uint8_t* const inEnd = in + inLength;
  uint8_t* op = out;
  uint8_t* const outEnd = out + outLength;
  while (op < outEnd && ip < inEnd) {
    unsigned c = *ip++;
    if (c >= 0xC0) {
      *op++ = ' ';
      if (op < outEnd) *op++ = static_cast<uint8_t>(c ^ 0x80);
    } else if (c >= 0x80) {
      if (ip == inEnd) break;
      unsigned word = c << 8 | *ip++;
      size_t distance = (word >> 3) & 0x7FF;
      if (distance == 0 || distance > static_cast<size_t>(op - out)) break;
      size_t length = std::min<size_t>((word & 7) + 3, outEnd - op);
      CopyBack(op, distance, length, outEnd);
      op += length;
    } else if (c >= 1 && c <= 8) {
      size_t length = std::min<size_t>({c, static_cast<size_t>(inEnd - ip), static_cast<size_t>(outEnd - op)});
      if (inEnd - ip >= 8 && outEnd - op >= 8) std::memcpy(op, ip, 8);  // the rest is written again
      else std::memcpy(op, ip, length);
      op += length;
      ip += length;
    } else {
      *op++ = static_cast<uint8_t>(c);
    }
  }
  return op - out;
}

}  // namespace

std::vector<uint8_t> UnCompress(const StreamDescriptor* stream, int* errorSlot) {
  if (!stream || !stream->start || stream->outputLength == 0) return FailStore(errorSlot, kStoreNoText);
  size_t textLength = stream->outputLength;
  std::vector<uint8_t> text(textLength + kTextTailZeros);  // the tail stays zero
  if (DecodeStream(stream->start, stream->length, text.data(), textLength) != textLength) {
    ReportStoreMessage("UnCompress() buffer error!");
    return FailStore(errorSlot, kStoreShortStream);
  }
  return text;
}

}  // namespace dovrel
