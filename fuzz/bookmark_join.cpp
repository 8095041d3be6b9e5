// SPDX-License-Identifier: GPL-3.0-or-later
// The bookmark section built over any index data and joined in front of it.
// Input: a count n (at most 64), n lesson numbers (2 bytes each, low first),
// then the index data.
#include <algorithm>
#include <vector>

#include "check.h"
#include "index/index_data.h"

using namespace dovrel;

namespace {

// Every record walk stays inside the bytes and ends at its run's end.
void CheckWalk(std::span<const uint8_t> data) {
  uint32_t offset = 0;
  while (uint32_t length = IndexRecordLength(data, offset)) {
    FUZZ_CHECK(offset + length <= data.size());
    offset += length;
  }
  FUZZ_CHECK(offset == IndexRunLength(data));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  size_t count = data[0] % 65;
  if (size < 1 + 2 * count) return 0;
  std::vector<uint16_t> bookmarks(count, 0);
  for (size_t i = 0; i < count; ++i) bookmarks[i] = static_cast<uint16_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8);
  const uint8_t* bytes = data + 1 + 2 * count;
  size_t length = size - 1 - 2 * count;
  if (length > kIndexSizeLimit + 16) return 0;

  const std::vector<uint8_t> original(bytes, bytes + length);
  CheckWalk(original);
  const uint32_t run = IndexRunLength(original);
  for (uint16_t lesson : bookmarks) FindIndexRecord(original, lesson);

  IndexData joined = AddBookmarkSection(IndexData{original}, bookmarks);
  FUZZ_CHECK(joined.bytes.size() <= kIndexSizeLimit || joined.bytes == original);
  CheckWalk(joined.bytes);
  // The index itself stands whole at the end of the joined run.
  const uint32_t joinedRun = IndexRunLength(joined.bytes);
  FUZZ_CHECK(joinedRun >= run);
  FUZZ_CHECK(std::equal(original.begin(), original.begin() + run, joined.bytes.begin() + (joinedRun - run)));
  return 0;
}
