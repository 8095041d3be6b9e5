// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/row_table.h"

#include <algorithm>

namespace dovrel {

// Integer arithmetic on top rows, with the range passed in and nothing stored.
int TopRowInside(int topRow, RowRange range) { return topRow > range.rowCount ? range.lastTopRow : topRow; }

int TopRowHeld(int topRow, RowRange range) { return std::min(topRow, range.lastTopRow); }

std::optional<int> ScrolledTopRow(int topRow, int delta, bool clamp, RowEnd end, RowRange range) {
  const int next = topRow + delta;
  if (next < 0) return 0;
  if (!clamp && next <= range.rowCount) return next;
  if (end == RowEnd::kHeld) return TopRowHeld(next, range);
  // The test looks at the row before the move: with 10 rows and lastTopRow 7, 6 plus 3 gives 9,
  // then 9 refuses.
  if (next >= topRow && topRow >= range.lastTopRow) return std::nullopt;
  return TopRowInside(next, range);
}

}  // namespace dovrel
