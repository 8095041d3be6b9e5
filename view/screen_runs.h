// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "view/article_view.h"

namespace dovrel {

// The runs of text on screen as the page places them: for each painted line
// its column word and its own text, with the bytes each run shows, where
// every character stands and the row it is on. The selection, Copy and the
// accessible text read the page only through these.

struct ScreenRun {
  uint16_t start;  // first byte of the lesson the run shows
  uint16_t count;
  uint8_t style;    // its line's
  int top, height;  // its row
  int bottom;       // below its line's rows, its gap row included
  // count + 1 x positions: each byte's left edge, in stored order, then the
  // run's right; the page's, until the view lays out again.
  std::span<const int> edges;
};

// In line order; none without a text or a line table.
std::vector<ScreenRun> ScreenRuns(ArticleView* view);

}  // namespace dovrel
