// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dovrel {

// Largest text a packed block can hold (its length is a 16-bit field).
constexpr size_t kMaxPackedText = 65535;
// Farthest and longest a back-reference reaches.
constexpr size_t kMaxMatchDistance = 2047;
constexpr size_t kMinMatchLength = 3;
constexpr size_t kMaxMatchLength = 10;

// Bytes that cannot stand as a one-byte code and so go in a literal run.
inline bool NeedsLiteralRun(uint8_t byte) { return (byte >= 0x01 && byte <= 0x08) || byte >= 0x80; }

// A blank and the byte after it that fold into one code 0xC0..0xFF.
inline bool FoldsWithBlank(uint8_t blank, uint8_t next) { return blank == ' ' && next >= 0x40 && next <= 0x7F; }

// The compressed stream alone for `size` bytes of `data`.
std::vector<uint8_t> PackStream(const uint8_t* data, size_t size);

// The whole packed-data resource: head, lengths, stream and four trailing
// bytes. Empty when there is nothing to pack, the text is longer than
// kMaxPackedText, or its stream does not fit the block's 16-bit lengths.
std::vector<uint8_t> PackResource(const uint8_t* data, size_t size);

}  // namespace dovrel
