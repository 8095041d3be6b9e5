// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>

#include "view/article_view.h"
#include "view/row_table.h"

namespace dovrel {

// The scroll position counts rows: one per line, one more after each line
// that keeps the gap bit.

// The view's lines as the row engine reads them.
struct ViewLineRows {
  const std::vector<ViewLine>& lines;
  size_t Entries() const { return lines.size(); }
  int RowsAt(size_t line) const { return RowsOf(lines[line]); }
  int HeightAt(size_t line) const { return lines[line].height; }
};

inline RowRange ViewRowRange(const ArticleView& view) { return RowRange{view.rowCount, view.lastTopRow}; }

// The largest top row that still fills the view, also stored in it; none
// (and nothing stored) without a row.
std::optional<int> ComputeLastTopRow(ArticleView* view);

// Puts the line holding `offset` at the top (at most the last top row);
// false, the top row unchanged, when no line holds it.
bool SetTopRowForOffset(ArticleView* view, uint16_t offset);

// Moves the top row by `delta` rows: past the end (clamped, or past the
// rows) a move may pass the last top row once, and is refused from there.
ScrollOutcome ScrollViewRows(ArticleView& view, int delta, Repaint repaint, bool clamp);

}  // namespace dovrel
