// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/packed_text_length.h"

#include "platform/resources.h"
#include "store/big_endian.h"
#include "store/packed_text.h"

namespace dovrel {

// Finds the raw-data resource by lesson number plus an offset and reads its big-endian text
// length, which sits after the two-byte stream length in the body.
size_t PackedTextLength(int number) {
  auto id = static_cast<uint16_t>(static_cast<unsigned>(number) + kResourceIdOffset);
  const ResourceEntry* entry = FindResource(kResourceRawData, id);
  if (!entry || entry->size < kResourceHeadSize + kBodyHeadSize) return 0;
  return ReadBigEndian16(entry->bytes + kResourceHeadSize + 2);
}

}  // namespace dovrel
