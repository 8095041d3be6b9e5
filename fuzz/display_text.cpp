// SPDX-License-Identifier: GPL-3.0-or-later
// The display conversions in every font base, Reverse on and off: the units
// end where they say, reversing twice gives them back, and the typed form
// of a converted text fits its buffer and is 0-terminated.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "check.h"
#include "textcode/display_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  std::vector<uint8_t> text(data, data + size);
  text.push_back(0);
  int length = static_cast<int>(std::strlen(reinterpret_cast<const char*>(text.data())));
  for (int base : {kFontBaseLatin, kFontBaseOneByte, kFontBaseUnicode}) {
    for (bool reverse : {false, true}) {
      int extra = 0;
      char16_t* units = ToDisplayText(text.data(), static_cast<int>(size), base, reverse, nullptr, &extra);
      FUZZ_CHECK(units != nullptr);
      int count = length + extra;
      FUZZ_CHECK(count >= 0 && count <= 2 * length);
      FUZZ_CHECK(units[count] == 0);
      std::vector<char16_t> copy(units, units + count);
      ReverseDisplayText(units, count);
      ReverseDisplayText(units, count);
      FUZZ_CHECK(std::equal(copy.begin(), copy.end(), units));
      uint8_t typed[64];
      std::memset(typed, 0xEE, sizeof typed);
      FromDisplayText(units, base, typed, sizeof typed);
      FUZZ_CHECK(std::memchr(typed, 0, sizeof typed) != nullptr);
      std::free(units);
    }
  }
  return 0;
}
