// SPDX-License-Identifier: GPL-3.0-or-later
// The display conversions in every font base, Reverse on and off: at most
// two units a code, the same into a string reused from a longer one,
// reversing twice gives them back, and the typed form of a converted text
// fits its buffer and is 0-terminated.
#include <cstring>
#include <string>
#include <vector>

#include "check.h"
#include "textcode/display_text.h"

using namespace dovrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  std::vector<uint8_t> text(data, data + size);
  text.push_back(0);
  int length = static_cast<int>(std::strlen(reinterpret_cast<const char*>(text.data())));
  std::u16string reused;
  for (int base : {kFontBaseLatin, kFontBaseOneByte, kFontBaseUnicode}) {
    for (bool reverse : {false, true}) {
      std::u16string units = ToDisplayText(text.data(), static_cast<int>(size), base, reverse);
      FUZZ_CHECK(units.size() <= 2 * static_cast<size_t>(length));
      // The same into a string that held a longer conversion.
      reused.assign(3 * size + 3, u'x');
      ToDisplayText(text.data(), static_cast<int>(size), base, reverse, reused);
      FUZZ_CHECK(reused == units);
      int count = static_cast<int>(units.size());
      std::u16string copy = units;
      ReverseDisplayText(units.data(), count);
      ReverseDisplayText(units.data(), count);
      FUZZ_CHECK(units == copy);
      uint8_t typed[64];
      std::memset(typed, 0xEE, sizeof typed);
      FromDisplayText(units.c_str(), base, typed, sizeof typed);
      FUZZ_CHECK(std::memchr(typed, 0, sizeof typed) != nullptr);
    }
  }
  return 0;
}
