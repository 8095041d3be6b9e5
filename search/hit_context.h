// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace dovrel {

// What a row of the search's results shows of a hit: the lesson's title and
// a few words either side of the hit, each in Unicode reading order with its
// points.

struct HitContext {
  std::u32string title;   // the lesson's first heading
  std::u32string before;  // the words before the hit in reading order, "…" first when cut
  std::u32string hit;
  std::u32string after;   // "…" last when cut
};

// `text` is the lesson text the hit was found in; a hit outside its records
// gives an empty context.
HitContext DescribeHit(const uint8_t* text, uint16_t anchor, uint16_t length);

}  // namespace dovrel
