// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "index/index_list.h"

namespace dovrel {

// The contents list's keyboard cursor (IndexList::cursor): it stands on the
// first row of a shown entry and moves through the shown entries; scrolling
// follows it.

enum class IndexCursorMove : uint8_t {
  kUp,
  kDown,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kOpen,   // a closed branch opens; in an open one, to its first child
  kClose,  // an open branch closes; elsewhere, to the branch above
};

// The first row of the shown entry after (before) the entry of `row`, if any.
std::optional<int> NextShownEntry(const IndexList& list, int row);
std::optional<int> PreviousShownEntry(const IndexList& list, int row);
// The first row of the branch that `row`'s entry hangs under, if any.
std::optional<int> ParentEntry(const IndexList& list, int row);
// Shown rows above `row`: the top row that puts it at the top.
int ShownRowsBefore(const IndexList& list, int row);

// The entry's place in the list counted in entries, and back; a new layout
// keeps the entries, not the rows.
int EntryOrdinal(const IndexList& list, int row);
std::optional<int> RowOfOrdinal(const IndexList& list, int ordinal);

// Moves the cursor (to the first shown entry when it has none) and keeps it
// in view; whether the cursor, the top row or the shown rows changed. No
// painting.
bool MoveIndexCursor(IndexList* list, IndexCursorMove move);
// Whether painting from the top row reaches the cursor's last row.
bool CursorFits(const IndexList& list);
// The top row moved as little as it takes for all of the cursor's rows to
// show, never past the last top row.
void KeepCursorInView(IndexList* list);

}  // namespace dovrel
