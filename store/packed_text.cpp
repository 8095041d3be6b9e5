// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/packed_text.h"

#include <algorithm>

#include "platform/resources.h"
#include "store/big_endian.h"
#include "store/store_errors.h"
#include "store/uncompress.h"

namespace dovrel {

namespace {
// A body must hold its two lengths and at least one stream byte.
constexpr uint32_t kMinBodyLength = kBodyHeadSize + 1;
}  // namespace

std::vector<uint8_t> OpenPackedBlock(const uint8_t* body, uint32_t bodyLength, int* errorSlot) {
  if (bodyLength < kMinBodyLength) return FailStore(errorSlot, kStoreBadBlock);
  if (!body) return FailStore(errorSlot, kStoreNoText);
  uint16_t streamLength = ReadBigEndian16(body);
  if (streamLength == 0) return FailStore(errorSlot, kStoreBadBlock);
  StreamDescriptor stream{body + kBodyHeadSize, std::min<uint32_t>(streamLength, bodyLength - kBodyHeadSize),
                          ReadBigEndian16(body + 2)};
  return UnCompress(&stream, errorSlot);
}

std::vector<uint8_t> OpenPackedResource(const uint8_t* resource, uint32_t size, int* errorSlot) {
  if (!resource || size == 0) return FailStore(errorSlot, kStoreCannotLoad);
  if (size < kResourceHeadSize) return FailStore(errorSlot, kStoreBadBlock);
  // L is only a sanity check: an understated L must not cut a stream whose
  // bytes are all there, so the body runs to the resource's end.
  if (ReadBigEndian16(resource) < kMinBodyLength) return FailStore(errorSlot, kStoreBadBlock);
  return OpenPackedBlock(resource + kResourceHeadSize, size - kResourceHeadSize, errorSlot);
}

std::vector<uint8_t> LoadPackedText(int number, int* errorSlot) {
  if (number < 1) return {};
  // Taken as a 16-bit number, whatever the int.
  auto id = static_cast<uint16_t>(static_cast<unsigned>(number) + kResourceIdOffset);
  const ResourceEntry* entry = FindResource(kResourceRawData, id);
  if (!entry) return FailStore(errorSlot, kStoreNoResource);
  return OpenPackedResource(entry->bytes, entry->size, errorSlot);
}

}  // namespace dovrel
