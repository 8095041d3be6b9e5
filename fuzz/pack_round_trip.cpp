// SPDX-License-Identifier: GPL-3.0-or-later
// Pack, then unpack: the very bytes back, for every text a block can hold.
#include <cstring>
#include <vector>

#include "check.h"
#include "store/packed_text.h"
#include "store/uncompress.h"
#include "tools/authoring/packer.h"

using namespace dovrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kMaxPackedText) return 0;
  std::vector<uint8_t> resource = PackResource(data, size);
  if (resource.empty()) return 0;  // packs to more than a block holds
  int code = 0;
  std::vector<uint8_t> text = OpenPackedResource(resource.data(), static_cast<uint32_t>(resource.size()), &code);
  FUZZ_CHECK(text.size() == size + kTextTailZeros);
  FUZZ_CHECK(std::memcmp(text.data(), data, size) == 0);
  FUZZ_CHECK(text[size] == 0);
  return 0;
}
