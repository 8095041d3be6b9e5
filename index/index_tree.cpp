// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_tree.h"

#include <vector>

#include "platform/heap.h"

namespace {

constexpr uint8_t kIndexStateBits = kIndexVisible | kIndexExpanded;

bool HasRows(const IndexList* list) { return list && list->data.bytes && list->rows; }
bool Shown(const IndexLine& row) { return row.style & kIndexVisible; }
int Indent(const IndexList* list, int row) { return IndexIndent(*list, list->rows[row]); }
int32_t EntryResult(uint16_t key) { return -static_cast<int32_t>(key & kIndexEntryMask); }

bool Show(IndexList* list, IndexLine& row) {
  if (Shown(row)) return false;
  row.style |= kIndexVisible;
  if (row.key & kIndexBranchBit) row.style &= ~kIndexExpanded;
  ++list->visibleRows;
  return true;
}

// The rows below an entry down to the first shallower than `childIndent`;
// whether the number of shown rows changed.
bool CollapseOrExpand(IndexList* list, int from, int childIndent, bool collapse) {
  bool changed = false;
  for (int i = from; list->rows[i].style && Indent(list, i) >= childIndent; ++i) {
    IndexLine& row = list->rows[i];
    if (collapse && Shown(row)) {
      row.style &= ~kIndexVisible;
      --list->visibleRows;
      changed = true;
    } else if (!collapse && Indent(list, i) == childIndent) {
      changed |= Show(list, row);
    }
  }
  return changed;
}

}  // namespace

int IndexEntryStart(const IndexList* list, int row) {
  while (row > 0 && list->rows[row - 1].key == list->rows[row].key) --row;
  return row;
}

int IndexEntryEnd(const IndexList* list, int row) {
  uint16_t key = list->rows[row].key;
  while (list->rows[row].style && list->rows[row].key == key) ++row;
  return row;
}

int IndexRowAt(const IndexList* list, int y) {
  if (!HasRows(list) || y < list->top || y > list->top + list->height) return -1;
  int bottom = list->top;
  int space = list->height;
  for (int i = IndexStartRow(*list);; ++i) {
    const IndexLine& row = list->rows[i];
    if (!row.style || row.height > space) return -1;
    if (!Shown(row)) continue;
    bottom += row.height;
    space -= row.height;
    if (y <= bottom) return i;
  }
}

int32_t HitTestIndex(IndexList* list, int x, int y) {
  if (!HasRows(list)) return 0;
  if (x < list->left || x > list->left + list->width || y < list->top || y > list->top + list->height) return 0;
  int i = IndexRowAt(list, y);
  if (i < 0) return kIndexBelowRows;
  const IndexLine& row = list->rows[i];
  int glyphEnd = row.x + row.width + kIndexIndentStep;
  if (x >= row.x && x <= glyphEnd) {
    if (row.key & kIndexLessonBit) return row.key & kIndexEntryMask;
    return ToggleIndexEntry(list, i);
  }
  if ((row.key & kIndexBranchBit) && x > glyphEnd) return ToggleIndexEntry(list, i);
  return 0;
}

// An entry whose next row is not deeper has no children: only its own
// expanded bit flips, and no other row changes.
bool FlipIndexEntry(IndexList* list, int row) {
  int first = IndexEntryStart(list, row);
  int end = IndexEntryEnd(list, row);
  bool collapse = list->rows[row].style & kIndexExpanded;
  for (int i = first; i < end; ++i) list->rows[i].style ^= kIndexExpanded;
  bool changed = false;
  if (list->rows[end].style && Indent(list, end) > Indent(list, first))
    changed = CollapseOrExpand(list, end, Indent(list, end), collapse);
  if (!changed) return false;
  // Rows that closed below leave no blank space while rows above are hidden.
  if (ComputeIndexLastTop(list) >= 0 && list->topRow > list->lastTopRow) list->topRow = list->lastTopRow;
  return true;
}

int32_t ToggleIndexEntry(IndexList* list, int row) {
  FlipIndexEntry(list, row);
  PaintIndexList(list, true);
  return EntryResult(list->rows[row].key);
}

uint16_t* SaveIndexState(const IndexList* list) {
  if (!HasRows(list)) return nullptr;
  size_t entries = 0;
  for (int i = 0; list->rows[i].style; i = IndexEntryEnd(list, i)) ++entries;
  if (entries >= UINT16_MAX) return nullptr;
  auto* snapshot = static_cast<uint16_t*>(AllocateOrAbort((2 * entries + 1) * sizeof(uint16_t)));
  if (!snapshot) return nullptr;
  uint16_t* out = snapshot;
  *out++ = static_cast<uint16_t>(entries);
  for (int i = 0; list->rows[i].style; i = IndexEntryEnd(list, i)) {
    *out++ = list->rows[i].key;
    *out++ = list->rows[i].style & kIndexStateBits;
  }
  return snapshot;
}

int RestoreIndexState(IndexList* list, const uint16_t* snapshot) {
  if (!HasRows(list) || !snapshot) return -1;
  const uint16_t* pair = snapshot + 1;
  for (int i = 0, n = 0; list->rows[i].style && n < snapshot[0] && list->rows[i].key == pair[0];
       ++n, pair += 2) {
    for (int end = IndexEntryEnd(list, i); i < end; ++i)
      list->rows[i].style = static_cast<uint8_t>((list->rows[i].style & ~kIndexStateBits) | pair[1]);
  }
  list->visibleRows = 0;
  for (const IndexLine* row = list->rows; row->style; ++row) list->visibleRows += Shown(*row);
  ComputeIndexLastTop(list);
  return 0;
}

int ShowEntryRows(IndexList* list, int row, int direction) {
  uint16_t key = list->rows[row].key;
  int shown = 0;
  for (int i = row; i >= 0 && list->rows[i].style && list->rows[i].key == key; i += direction)
    shown += Show(list, list->rows[i]);
  return shown;
}

int OpenToLesson(IndexList* list, uint16_t lesson) {
  if (lesson == 0 || !HasRows(list)) return -1;
  const uint16_t key = kIndexLessonBit | lesson;
  int found = -1;  // the last entry: bookmarks come first
  for (int i = 0; list->rows[i].style; i = IndexEntryEnd(list, i))
    if (list->rows[i].key == key) found = i;
  if (found < 0) return -1;
  // The branches above it, innermost first.
  std::vector<int> above;
  for (int i = found - 1, threshold = Indent(list, found); i >= 0; --i) {
    if (Indent(list, i) >= threshold) continue;
    threshold = Indent(list, i);
    above.push_back(IndexEntryStart(list, i));
  }
  bool changed = false;
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    changed |= ShowEntryRows(list, *it, +1) > 0;
    if (!(list->rows[*it].style & kIndexExpanded)) changed |= FlipIndexEntry(list, *it);
  }
  changed |= ShowEntryRows(list, found, +1) > 0;
  if (changed) ComputeIndexLastTop(list);
  return found;
}
