// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "view/article_view.h"

namespace dovrel {

// Where the parts of a laid-out line stand in the text and on its row, which
// the page (view/page.h) places once at each layout; and the first line
// from the top row.

struct TextSpan {
  uint16_t start;
  int length;
};

// A right-to-left first line's column word: after the line's stretch and its
// blanks, to the paragraph's end.
TextSpan RightToLeftColumnWord(const uint8_t* text, const ViewLine& line);
// The part of a right-to-left column word that fits its column, measured by
// the current width table, and where it stands: flush to the column's outer
// side. A word too wide keeps its start in reading order (the end of its
// stored text), each kept letter with its points.
struct PlacedRun {
  uint16_t start;
  int count;
  int x;
  int width;
};
PlacedRun PlaceRightToLeftColumnWord(const ArticleView* view, const ViewLine& line);
// The part of a left-to-right column word that fits its column, measured by
// the line's font at base 97, at the column's left edge.
PlacedRun PlaceLeftToRightColumnWord(const ArticleView* view, const Font& font, const ViewLine& line);
// The runs a line paints, in the order painted: a first line's column word,
// then the line's own text. `font` is the line's style font.
struct LineRuns {
  PlacedRun runs[2];
  int count;
};
LineRuns PlaceLineRuns(const ArticleView* view, const Font& font, const ViewLine& line);
// Width of `count` characters of a run of a line of `style`, measured as the
// layout measured the line: by the width table right to left, by the line's
// font at base 97 otherwise.
int RunWidth(const ArticleView* view, const Font& font, const uint8_t* text, int count, uint8_t style);
// A left-to-right first line's column word: from the line's offset to the
// next blank.
TextSpan LeftToRightColumnWord(const uint8_t* text, const ViewLine& line);
// Where a left-to-right first line's own text starts: past the word's blanks.
uint16_t OwnTextAfterWord(const uint8_t* text, TextSpan word);

// The last text offset a line shows: on a first line with a column, the end
// of the column word (right to left) or of the text after it (left to right).
int LineEnd(const uint8_t* text, const ViewLine& line);

struct VisibleStart {
  const ViewLine* line;  // first line to draw
  const ViewLine* end;   // the end of the lines
  int y;                 // its top
  int room;              // height left for it and the lines below
};

// Pulls a top row beyond the rows back to the last top row, then finds
// the top row's line; a top row on a gap row starts one row down.
VisibleStart FindFirstVisible(ArticleView* view);

}  // namespace dovrel
