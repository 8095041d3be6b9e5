// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace dovrel {

// A packed-data resource: a 6-byte head whose first two bytes give the body
// length L, then the body: C (stream length), U (text length), the stream,
// and bytes nobody reads. All lengths are 16-bit big-endian.
constexpr uint32_t kResourceHeadSize = 6;
constexpr uint32_t kBodyHeadSize = 4;
constexpr uint16_t kResourceIdOffset = 1000;
constexpr int kIndexNumber = 31767;

// The unpacked text of lesson `number` (1..245, or kIndexNumber for the
// index), found as packed-data resource number + 1000: the text, then
// kTextTailZeros zeros. None (empty) on failure, with the code in the
// optional slot; a number below 1 is none and leaves the slot as is.
std::vector<uint8_t> LoadPackedText(int number, int* errorSlot);

// Unpacks a whole resource (head and body) of `size` bytes. L must be at least
// 5; the body ends where the resource does, whether L claims more or less.
std::vector<uint8_t> OpenPackedResource(const uint8_t* resource, uint32_t size, int* errorSlot);

// Unpacks a body of `bodyLength` bytes; the stream is cut at the body's end
// even when C claims more.
std::vector<uint8_t> OpenPackedBlock(const uint8_t* body, uint32_t bodyLength, int* errorSlot);

}  // namespace dovrel
