// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dovrel {

// Finds the longest earlier copy of the bytes at a position, through hash
// chains over every three-byte prefix.
struct MatchFinder {
  const uint8_t* data;
  size_t size;
  size_t inserted;
  std::vector<int32_t> head;
  std::vector<int32_t> previous;
};

struct Match {
  size_t length;
  size_t distance;
};

void StartMatchFinder(MatchFinder& finder, const uint8_t* data, size_t size);

// The longest match at `position` within the reach of a back-reference,
// nearest first among equals; length 0 when there is none of useful length.
// Positions must be asked in increasing order.
Match FindMatch(MatchFinder& finder, size_t position);

}  // namespace dovrel
