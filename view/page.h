// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/surface.h"

namespace dovrel {

// The view's text as layout placed it: every row from the first, in order,
// with where it stands and the runs drawn on it, and the title band's
// headings. Made once at each layout; painting, the search highlight, the
// title band, printing, the selection and the accessible text read it and
// measure nothing again.

struct ArticleView;

enum class RowKind : uint8_t {
  kText,
  kRule,  // its one run is the rule and shows no bytes
  kGap,   // the empty row after a line that keeps the gap bit
};

// Bytes [start, start + count) of the lesson in one font and colour.
struct PageRun {
  uint16_t start;
  uint16_t count;
  int x, width;        // in the view's pixels
  uint8_t style;       // its line's: the font key and the direction
  Colour colour;       // its style's colour, or the rule's
  uint32_t firstEdge;  // of its count + 1 edges in the page
};

struct PageRow {
  int top;  // pixels below the first row's top
  int height;
  RowKind kind;
  // The text the row's line stands for, from its offset to the byte after
  // its last (its column word's included); empty for rules and gaps.
  uint16_t begin, end;
  uint32_t firstRun, runCount;
};

// A heading as the title band shows it: of its `length` characters (0 when
// there is none), the `count` that fit the column in the band's font, and
// their width.
struct PlacedHeading {
  uint16_t start = 0;
  int length = 0;
  int count = 0;
  int width = 0;
  uint8_t style = 0;
};

struct TextPage {
  std::vector<PageRow> rows;  // one per scroll row
  std::vector<PageRun> runs;  // in row order, as painted
  // Per run, each byte's left edge in stored order, then the run's right.
  std::vector<int> edges;
  PlacedHeading headings[2];
  int headingRowHeight = 0;

  std::span<const PageRun> RunsOf(const PageRow& row) const { return {runs.data() + row.firstRun, row.runCount}; }
  std::span<const int> EdgesOf(const PageRun& run) const { return {edges.data() + run.firstEdge, run.count + 1u}; }
};

// The page made again from the view's lines, fonts and options.
void BuildTextPage(ArticleView* view);

// The view's page, none without a text or a line table.
const TextPage* LaidOutPage(const ArticleView* view);

// The rows on screen from the view's top row: whole lines from the top down
// while they fit, each with the gap row after it; a top row on a gap row
// leaves it empty above. A top row beyond the rows is pulled back to the last
// top row first.
struct ScreenRows {
  std::span<const PageRow> rows;
  int origin = 0;  // the screen's y for the page's y 0
  int Y(const PageRow& row) const { return origin + row.top; }
};
ScreenRows RowsOnScreen(ArticleView* view);

}  // namespace dovrel
