#include "store/uncompress.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "store/store_errors.h"
#include "store/store_report.h"

namespace {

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
      const uint8_t* from = op - distance;
      // Byte by byte: a reference nearer than its length repeats itself.
      for (size_t i = 0; i < length; ++i) op[i] = from[i];
      op += length;
    } else if (c >= 1 && c <= 8) {
      size_t length = std::min<size_t>({c, static_cast<size_t>(inEnd - ip), static_cast<size_t>(outEnd - op)});
      std::memcpy(op, ip, length);
      op += length;
      ip += length;
    } else {
      *op++ = static_cast<uint8_t>(c);
    }
  }
  return op - out;
}

}  // namespace

uint8_t* UnCompress(const StreamDescriptor* stream, int* errorSlot) {
  if (!stream || !stream->start || stream->outputLength == 0) return FailStore(errorSlot, kStoreNoText);
  size_t textLength = stream->outputLength;
  auto* text = static_cast<uint8_t*>(std::malloc(textLength + kTextTailZeros));
  if (!text) return FailStore(errorSlot, kStoreCannotLoad);
  if (DecodeStream(stream->start, stream->length, text, textLength) != textLength) {
    std::free(text);
    ReportStoreMessage("UnCompress() buffer error!");
    return FailStore(errorSlot, kStoreShortStream);
  }
  std::memset(text + textLength, 0, kTextTailZeros);
  return text;
}
