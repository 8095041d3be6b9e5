// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/direction_marks.h"

namespace dovrel {

bool IsDirectionMark(char16_t u) {
  return (u >= 0x200B && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) ||
         u == 0x061C || u == 0x2060 || u == 0xFEFF;
}

// Testing unit by unit cannot split a surrogate pair, since no mark lies in the surrogate range.
// Other units keep their order.
std::u16string WithoutDirectionMarks(std::u16string_view text) {
  std::u16string out;
  for (char16_t u : text)
    if (!IsDirectionMark(u)) out.push_back(u);
  return out;
}

}  // namespace dovrel
