// SPDX-License-Identifier: GPL-3.0-or-later
// The packed-block reader on any bytes: none or a text of exactly U bytes
// followed by its zeros, and the same answer twice.
#include <vector>

#include "check.h"
#include "store/big_endian.h"
#include "store/packed_text.h"
#include "store/store_report.h"
#include "store/uncompress.h"

using namespace dovrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static StoreReporter quiet = SetStoreReporter([](const char*) {});
  (void)quiet;
  if (size > 0x20000) return 0;
  int code = 0;
  std::vector<uint8_t> text = OpenPackedResource(data, static_cast<uint32_t>(size), &code);
  if (text.empty()) {
    FUZZ_CHECK(code >= 2 && code <= 5);
    return 0;
  }
  FUZZ_CHECK(size >= kResourceHeadSize + kBodyHeadSize + 1);
  size_t length = ReadBigEndian16(data + kResourceHeadSize + 2);
  FUZZ_CHECK(text.size() == length + kTextTailZeros);
  for (size_t i = 0; i < kTextTailZeros; ++i) FUZZ_CHECK(text[length + i] == 0);
  FUZZ_CHECK(OpenPackedResource(data, static_cast<uint32_t>(size), nullptr) == text);
  return 0;
}
