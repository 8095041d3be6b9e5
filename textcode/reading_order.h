// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dovrel {

// Reading order to the stored order of right-to-left text and back (the same
// step both ways): the codes reversed, with brackets mirrored and numbers
// kept left to right, so that the stored order is the order on screen.
void SwapReadingAndStoredOrder(uint8_t* codes, size_t count);

// Where each code of the swapped text comes from: entry i is the index, in
// `codes`, of what SwapReadingAndStoredOrder puts at i.
std::vector<size_t> SwappedOrder(const uint8_t* codes, size_t count);

}  // namespace dovrel
