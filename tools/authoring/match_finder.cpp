// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/match_finder.h"

#include <algorithm>

#include "tools/authoring/packer.h"

namespace dovrel {

namespace {

// Finds back-references by hashing three-byte prefixes into chains. The head table holds the
// latest position for each hash, and previous links each position to the one before it with the
// same hash, with -1 ending a chain. A search first inserts the positions before the one asked
// for, then follows its chain from nearest to farthest.
constexpr unsigned kHashBits = 13;
// Enough to find the longest match in text; the chains of a long run of one
// byte would otherwise be walked to the end.
constexpr int kMaxChainSteps = 96;

unsigned HashAt(const uint8_t* p) {
  uint32_t v = p[0] | p[1] << 8 | p[2] << 16;
  return (v * 2654435761u) >> (32 - kHashBits);
}

void InsertUpTo(MatchFinder& f, size_t position) {
  // The position asked for stays out, so a search cannot match itself. The last two bytes have no
  // full prefix and are not inserted.
  for (; f.inserted < position && f.inserted + kMinMatchLength <= f.size; ++f.inserted) {
    unsigned h = HashAt(f.data + f.inserted);
    f.previous[f.inserted] = f.head[h];
    f.head[h] = static_cast<int32_t>(f.inserted);
  }
}

size_t CommonLength(const uint8_t* a, const uint8_t* b, size_t limit) {
  size_t n = 0;
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

void StartMatchFinder(MatchFinder& finder, const uint8_t* data, size_t size) {
  finder.data = data;
  finder.size = size;
  finder.inserted = 0;
  finder.head.assign(size_t{1} << kHashBits, -1);
  finder.previous.assign(size, -1);
}

Match FindMatch(MatchFinder& f, size_t position) {
  Match best{0, 0};
  if (position + kMinMatchLength > f.size) return best;
  InsertUpTo(f, position);
  size_t limit = std::min(kMaxMatchLength, f.size - position);
  const uint8_t* here = f.data + position;
  int steps = 0;
  for (int32_t c = f.head[HashAt(here)]; c >= 0 && steps < kMaxChainSteps; c = f.previous[c], ++steps) {
    size_t distance = position - static_cast<size_t>(c);
    // Chains run backward, so once one candidate is too far, the rest are too.
    if (distance > kMaxMatchDistance) break;
    size_t length = CommonLength(f.data + c, here, limit);
    // Strictly longer, so among equal lengths the nearest stays.
    if (length > best.length) {
      best = {length, distance};
      if (length == limit) break;
    }
  }
  // Different prefixes can share a hash and agree on fewer than three bytes.
  if (best.length < kMinMatchLength) best = {0, 0};
  return best;
}

}  // namespace dovrel
