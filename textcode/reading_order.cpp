// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcode/reading_order.h"

#include <algorithm>

namespace dovrel {

namespace {

// Turns codes between reading and stored order by working out where each one comes from and then
// moving them. SwappedOrder reverses all the indices and turns each number's stretch back again,
// with NumberEnd finding where that stretch stops. SwapReadingAndStoredOrder fetches the codes
// through those indices from a copy, because it overwrites its input, and mirrors brackets on the
// way.
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsNumberJoiner(uint8_t c) { return c == '.' || c == ',' || c == ':' || c == '/' || c == '-'; }

// Where the number starting at `start` ends: digits, and single joiners
// between digits.
size_t NumberEnd(const uint8_t* codes, size_t count, size_t start) {
  // The caller has already seen a digit at start. A joiner with no digit after it stays outside
  // the number, as the full stop in "12." does.
  size_t end = start + 1;
  while (end < count) {
    if (IsDigit(codes[end])) ++end;
    else if (IsNumberJoiner(codes[end]) && end + 1 < count && IsDigit(codes[end + 1])) end += 2;
    else break;
  }
  return end;
}

uint8_t Mirrored(uint8_t c) {
  switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    default: return c;
  }
}

}  // namespace

std::vector<size_t> SwappedOrder(const uint8_t* codes, size_t count) {
  std::vector<size_t> from(count);
  std::vector<uint8_t> swapped(count);
  for (size_t i = 0; i < count; ++i) {
    from[i] = count - 1 - i;
    swapped[i] = codes[from[i]];
  }
  for (size_t i = 0; i < count; ++i) {
    if (!IsDigit(swapped[i])) continue;
    size_t end = NumberEnd(swapped.data(), count, i);
    // For "a12.5" the reversed codes are "5.21a"; turning the first four indices back gives
    // "12.5a".
    std::reverse(from.begin() + static_cast<ptrdiff_t>(i), from.begin() + static_cast<ptrdiff_t>(end));
    i = end - 1;
  }
  return from;
}

void SwapReadingAndStoredOrder(uint8_t* codes, size_t count) {
  std::vector<size_t> from = SwappedOrder(codes, count);
  std::vector<uint8_t> stored(codes, codes + count);
  for (size_t i = 0; i < count; ++i) codes[i] = Mirrored(stored[from[i]]);
}

}  // namespace dovrel
