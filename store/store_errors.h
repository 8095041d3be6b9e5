// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace dovrel {

// Codes the lesson store writes to a caller's error slot. Callers act on the
// missing buffer alone; the codes tell tools and tests why.
enum StoreError : int {
  kStoreNoResource = 1,    // no packed-data resource with that number
  kStoreCannotLoad = 2,    // empty resource
  kStoreBadBlock = 3,      // body shorter than its own lengths, or no stream
  kStoreNoText = 4,        // nothing to unpack into, or no stream given
  kStoreShortStream = 5,   // the stream broke off before the text was whole
};

// Stores `code` in the optional slot and returns no text, for one-line failures.
inline std::vector<uint8_t> FailStore(int* errorSlot, int code) {
  if (errorSlot) *errorSlot = code;
  return {};
}

}  // namespace dovrel
