// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_cursor.h"

#include <algorithm>

#include "index/index_tree.h"

namespace dovrel {

namespace {

// Steps a cursor through the entries of an IndexList and scrolls the list after it. Row arguments
// index list.rows, hidden rows included, whereas topRow counts shown rows; ShownRowsBefore turns
// the first into the second. MoveIndexCursor turns away an empty list, lets Moved pick the target
// and ends in KeepCursorInView, so the helpers below may read rows without a check for emptiness.
bool HasRows(const IndexList* list) { return list && !list->rows.empty(); }
bool Shown(const IndexLine& row) { return row.style & kIndexVisible; }
int Indent(const IndexList& list, int row) { return IndexIndent(list, list.rows[row]); }
bool IsBranch(const IndexList& list, int row) { return list.rows[row].key & kIndexBranchBit; }
bool IsOpen(const IndexList& list, int row) { return list.rows[row].style & kIndexExpanded; }
bool IsCursorRow(const IndexList& list, int row) {
  return row >= 0 && row < IndexRowCount(list) && Shown(list.rows[row]);
}

std::optional<int> FirstShownEntry(const IndexList& list) {
  return Shown(list.rows[0]) ? std::optional<int>(0) : NextShownEntry(list, 0);
}

std::optional<int> LastShownEntry(const IndexList& list) {
  int i = IndexRowCount(list) - 1;
  while (i >= 0 && !Shown(list.rows[i])) --i;
  if (i < 0) return std::nullopt;
  return IndexEntryStart(&list, i);
}

// The entry `rows` shown rows further on (or back), stopping at the ends.
int EntryAPageAway(const IndexList& list, int from, int rows) {
  // Counted in shown rows: with 10 rows above the cursor and a step of 4 the target is 14, and the
  // walk stops at the last entry that starts no further than that.
  int target = ShownRowsBefore(list, from) + rows;
  for (int at = from;;) {
    std::optional<int> next = rows > 0 ? NextShownEntry(list, at) : PreviousShownEntry(list, at);
    if (!next) return at;
    int before = ShownRowsBefore(list, *next);
    if (rows > 0 ? before > target : before < target) return at;
    at = *next;
  }
}

// Where `move` takes the cursor at `at`, if anywhere; opening and closing
// happen on the way.
std::optional<int> Moved(IndexList* list, int at, IndexCursorMove move) {
  const IndexList& l = *list;
  // One row less than was painted, so that a row of the old page stays in view: 12 painted rows
  // move by 11. The floor of 1 keeps the step from being zero or negative.
  int page = std::max(1, l.rowsPainted - 1);
  switch (move) {
    case IndexCursorMove::kUp: return PreviousShownEntry(l, at);
    case IndexCursorMove::kDown: return NextShownEntry(l, at);
    case IndexCursorMove::kPageUp: return EntryAPageAway(l, at, -page);
    case IndexCursorMove::kPageDown: return EntryAPageAway(l, at, page);
    case IndexCursorMove::kHome: return FirstShownEntry(l);
    case IndexCursorMove::kEnd: return LastShownEntry(l);
    case IndexCursorMove::kOpen: {
      if (!IsBranch(l, at)) return std::nullopt;
      if (!IsOpen(l, at)) {
        // Opening leaves the cursor where it is, so MoveIndexCursor notices the change only
        // through visibleRows.
        FlipIndexEntry(list, at);
        return at;
      }
      std::optional<int> next = NextShownEntry(l, at);
      // A deeper indent means a child; an open branch without shown children is followed by a
      // sibling or a higher entry, and the cursor stays.
      if (next && Indent(l, *next) > Indent(l, at)) return next;
      return std::nullopt;
    }
    case IndexCursorMove::kClose:
      if (IsBranch(l, at) && IsOpen(l, at)) {
        FlipIndexEntry(list, at);
        return at;
      }
      return ParentEntry(l, at);
  }
  return std::nullopt;
}

}  // namespace

bool CursorFits(const IndexList& list) {
  // The cursor must be set. IndexEntryEnd is one past the entry's last row, hence the 1 taken off.
  const size_t last = IndexEntryEnd(&list, *list.cursor) - 1;
  const std::vector<PlacedEntry> page = IndexRowsOnPage(list);
  return !page.empty() && page.back().entry >= last;
}

std::optional<int> NextShownEntry(const IndexList& list, int row) {
  // Starting at the entry's end steps over all its rows at once.
  int i = IndexEntryEnd(&list, row);
  while (i < IndexRowCount(list) && !Shown(list.rows[i])) ++i;
  if (i == IndexRowCount(list)) return std::nullopt;
  return i;
}

std::optional<int> PreviousShownEntry(const IndexList& list, int row) {
  // One above the entry's start is the last row of the entry before, so the result is taken back
  // to that entry's first row.
  int i = IndexEntryStart(&list, row) - 1;
  while (i >= 0 && !Shown(list.rows[i])) --i;
  if (i < 0) return std::nullopt;
  return IndexEntryStart(&list, i);
}

std::optional<int> ParentEntry(const IndexList& list, int row) {
  int indent = Indent(list, row);
  // Siblings and their children have at least the same indent and are passed over; the first
  // smaller indent is the parent.
  for (int i = IndexEntryStart(&list, row) - 1; i >= 0; --i)
    if (Indent(list, i) < indent) return IndexEntryStart(&list, i);
  return std::nullopt;
}

int ShownRowsBefore(const IndexList& list, int row) {
  // A negative row would become a huge number in the cast, so it counts as having nothing above
  // it.
  return row < 0 ? 0 : RowOfEntry(IndexRows{list.rows}, static_cast<size_t>(row));
}

int EntryOrdinal(const IndexList& list, int row) {
  int n = 0;
  // Hidden entries count too. With entries of 2, 1 and 3 rows, row 3 gives ordinal 2, and
  // RowOfOrdinal takes 2 back to row 3.
  for (int i = 0; i < row && i < IndexRowCount(list); i = IndexEntryEnd(&list, i)) ++n;
  return n;
}

std::optional<int> RowOfOrdinal(const IndexList& list, int ordinal) {
  int i = 0;
  for (int n = 0; n < ordinal && i < IndexRowCount(list); ++n) i = IndexEntryEnd(&list, i);
  if (i == IndexRowCount(list)) return std::nullopt;
  return i;
}

bool MoveIndexCursor(IndexList* list, IndexCursorMove move) {
  if (!HasRows(list)) return false;
  const std::optional<int> cursor = list->cursor;
  // Kept before Moved runs, since opening or closing a branch changes the list itself.
  const int top = list->topRow, shown = list->visibleRows;
  if (!cursor || !IsCursorRow(*list, *cursor)) {
    // The entry at the top of the page, or the first shown one.
    int start = IndexStartRow(*list);
    if (start < IndexRowCount(*list) && Shown(list->rows[IndexEntryStart(list, start)]))
      list->cursor = IndexEntryStart(list, start);
    else
      list->cursor = FirstShownEntry(*list);
  } else if (std::optional<int> to = Moved(list, *cursor, move)) {
    list->cursor = to;
  }
  // Runs even when the cursor did not move: the scroll bar may have left it off the page, and then
  // topRow alone changes.
  KeepCursorInView(list);
  return list->cursor != cursor || list->topRow != top || list->visibleRows != shown;
}

void KeepCursorInView(IndexList* list) {
  if (!HasRows(list) || !list->cursor) return;
  // A cursor above the page becomes its top row. Below it, the top advances a row at a time: with
  // 10 equal rows to a page, top row 8 and a one-row entry at 20, it stops at 11. An entry taller
  // than the page ends the loop at its own first row.
  int before = ShownRowsBefore(*list, *list->cursor);
  if (list->topRow > before) list->topRow = static_cast<uint16_t>(before);
  while (list->topRow < before && !CursorFits(*list)) ++list->topRow;
  // Past the last top row the page would end in blank space.
  list->topRow = static_cast<uint16_t>(TopRowHeld(list->topRow, IndexRowRange(*list)));
}

}  // namespace dovrel
