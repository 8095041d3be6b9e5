// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_cursor.h"

#include <algorithm>

#include "index/index_tree.h"

namespace {

bool HasRows(const IndexList* list) { return list && list->data.bytes && list->rows && list->rowCount; }
bool Shown(const IndexLine& row) { return row.style & kIndexVisible; }
int Indent(const IndexList& list, int row) { return IndexIndent(list, list.rows[row]); }
bool IsBranch(const IndexList& list, int row) { return list.rows[row].key & kIndexBranchBit; }
bool IsOpen(const IndexList& list, int row) { return list.rows[row].style & kIndexExpanded; }

int FirstShownEntry(const IndexList& list) { return Shown(list.rows[0]) ? 0 : NextShownEntry(list, 0); }

int LastShownEntry(const IndexList& list) {
  int i = list.rowCount - 1;
  while (i >= 0 && !Shown(list.rows[i])) --i;
  return i < 0 ? -1 : IndexEntryStart(&list, i);
}

// The entry `rows` shown rows further on (or back), stopping at the ends.
int EntryAPageAway(const IndexList& list, int from, int rows) {
  int target = ShownRowsBefore(list, from) + rows;
  for (int at = from;;) {
    int next = rows > 0 ? NextShownEntry(list, at) : PreviousShownEntry(list, at);
    if (next < 0) return at;
    int before = ShownRowsBefore(list, next);
    if (rows > 0 ? before > target : before < target) return at;
    at = next;
  }
}

int Moved(IndexList* list, IndexCursorMove move) {
  const IndexList& l = *list;
  int at = l.cursor;
  int page = std::max(1, l.rowsPainted - 1);
  switch (move) {
    case kCursorUp: return PreviousShownEntry(l, at);
    case kCursorDown: return NextShownEntry(l, at);
    case kCursorPageUp: return EntryAPageAway(l, at, -page);
    case kCursorPageDown: return EntryAPageAway(l, at, page);
    case kCursorHome: return FirstShownEntry(l);
    case kCursorEnd: return LastShownEntry(l);
    case kCursorOpen: {
      if (!IsBranch(l, at)) return -1;
      if (!IsOpen(l, at)) {
        FlipIndexEntry(list, at);
        return at;
      }
      int next = NextShownEntry(l, at);
      return next >= 0 && Indent(l, next) > Indent(l, at) ? next : -1;
    }
    case kCursorClose:
      if (IsBranch(l, at) && IsOpen(l, at)) {
        FlipIndexEntry(list, at);
        return at;
      }
      return ParentEntry(l, at);
  }
  return -1;
}

}  // namespace

bool CursorFits(const IndexList& list) {
  int last = IndexEntryEnd(&list, list.cursor) - 1;
  int space = list.height;
  for (int i = IndexStartRow(list); list.rows[i].style; ++i) {
    if (list.rows[i].height > space) return false;
    if (!Shown(list.rows[i])) continue;
    space -= list.rows[i].height;
    if (i >= last) return true;
  }
  return false;
}

int NextShownEntry(const IndexList& list, int row) {
  int i = IndexEntryEnd(&list, row);
  while (list.rows[i].style && !Shown(list.rows[i])) ++i;
  return list.rows[i].style ? i : -1;
}

int PreviousShownEntry(const IndexList& list, int row) {
  int i = IndexEntryStart(&list, row) - 1;
  while (i >= 0 && !Shown(list.rows[i])) --i;
  return i < 0 ? -1 : IndexEntryStart(&list, i);
}

int ParentEntry(const IndexList& list, int row) {
  int indent = Indent(list, row);
  for (int i = IndexEntryStart(&list, row) - 1; i >= 0; --i)
    if (Indent(list, i) < indent) return IndexEntryStart(&list, i);
  return -1;
}

int ShownRowsBefore(const IndexList& list, int row) {
  int shown = 0;
  for (int i = 0; i < row && list.rows[i].style; ++i) shown += Shown(list.rows[i]);
  return shown;
}

int EntryOrdinal(const IndexList& list, int row) {
  int n = 0;
  for (int i = 0; i < row && list.rows[i].style; i = IndexEntryEnd(&list, i)) ++n;
  return n;
}

int RowOfEntry(const IndexList& list, int ordinal) {
  int i = 0;
  for (int n = 0; n < ordinal && list.rows[i].style; ++n) i = IndexEntryEnd(&list, i);
  return list.rows[i].style ? i : -1;
}

bool MoveIndexCursor(IndexList* list, IndexCursorMove move) {
  if (!HasRows(list)) return false;
  const int cursor = list->cursor, top = list->topRow, shown = list->visibleRows;
  if (cursor < 0 || cursor >= list->rowCount || !Shown(list->rows[cursor])) {
    list->cursor = IndexEntryStart(list, IndexStartRow(*list));
    if (!Shown(list->rows[list->cursor])) list->cursor = FirstShownEntry(*list);
  } else if (int to = Moved(list, move); to >= 0) {
    list->cursor = to;
  }
  KeepCursorInView(list);
  return list->cursor != cursor || list->topRow != top || list->visibleRows != shown;
}

void KeepCursorInView(IndexList* list) {
  if (!HasRows(list) || list->cursor < 0) return;
  int before = ShownRowsBefore(*list, list->cursor);
  if (list->topRow > before) list->topRow = static_cast<uint16_t>(before);
  while (list->topRow < before && !CursorFits(*list)) ++list->topRow;
  // Past the last top row the page would end in blank space.
  if (list->topRow > list->lastTopRow) list->topRow = list->lastTopRow;
}
