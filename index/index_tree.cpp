/*
 * Works the contents tree by flipping the visible and expanded bits of rows already laid out; rows
 * are not added, moved or freed. A tap is matched to a painted row, which either yields a lesson
 * number or toggles its entry, showing or hiding the deeper rows below it. Saving, restoring and
 * revealing change the same bits without painting, so the caller repaints. Whatever shows or hides
 * a row keeps visibleRows in step, and ComputeIndexLastTop follows once the changes are done.
 */
#include "index/index_tree.h"

#include "platform/heap.h"

namespace {

bool HasRows(const IndexList* list) { return list && list->data.bytes && list->rows; }
bool Shown(const IndexLine& row) { return row.style & kIndexVisible; }
// Larger means deeper. With left 0 and width 200, a row at x 100 that is 87 wide has indent 13.
int Indent(const IndexList* list, int row) { return IndexIndent(*list, list->rows[row]); }
int32_t EntryResult(uint16_t key) { return -static_cast<int32_t>(key & kIndexEntryMask); }

// The row after the last row of the entry that `row` belongs to.
int EntryEnd(const IndexList* list, int row) {
  uint16_t key = list->rows[row].key;
  while (list->rows[row].style && list->rows[row].key == key) ++row;
  return row;
}

int EntryStart(const IndexList* list, int row) {
  while (row > 0 && list->rows[row - 1].key == list->rows[row].key) --row;
  return row;
}

// A branch comes into view collapsed because its children are still hidden; a row already shown
// keeps its expanded bit.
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
  // Collapsing hides every depth, expanding shows the direct children alone: with children at 26
  // and grandchildren at 39, both go but only the 26s return. A hidden row needs some other style
  // bit left set, since style 0 ends the scan.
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

int32_t HitTestIndex(IndexList* list, int x, int y) {
  if (!HasRows(list)) return 0;
  if (x < list->left || x > list->left + list->width || y < list->top || y > list->top + list->height) return 0;
  int bottom = list->top;
  int space = list->height;
  for (int i = IndexStartRow(*list);; ++i) {
    const IndexLine& row = list->rows[i];
    if (!row.style || row.height > space) return kIndexBelowRows;
    if (!Shown(row)) continue;
    bottom += row.height;
    space -= row.height;
    // The bottom edge belongs to the upper row: with top 10 and rows 12 high, y 22 hits the first
    // and y 23 the second.
    if (y > bottom) continue;
    int glyphEnd = row.x + row.width + kIndexIndentStep;
    if (x >= row.x && x <= glyphEnd) {
      if (row.key & kIndexLessonBit) return row.key & kIndexEntryMask;
      return ToggleIndexEntry(list, i);
    }
    // Right of the glyph lies the indent, where a tap works for branches only.
    if ((row.key & kIndexBranchBit) && x > glyphEnd) return ToggleIndexEntry(list, i);
    return 0;
  }
}

// An entry whose next row is not deeper has no children: only its own
// expanded bit flips, and no other row changes.
int32_t ToggleIndexEntry(IndexList* list, int row) {
  int first = EntryStart(list, row);
  int end = EntryEnd(list, row);
  // Read before the flip below, which would reverse its meaning.
  bool collapse = list->rows[row].style & kIndexExpanded;
  for (int i = first; i < end; ++i) list->rows[i].style ^= kIndexExpanded;
  bool changed = false;
  if (list->rows[end].style && Indent(list, end) > Indent(list, first))
    changed = CollapseOrExpand(list, end, Indent(list, end), collapse);
  if (changed) ComputeIndexLastTop(list);
  PaintIndexList(list, true);
  return EntryResult(list->rows[row].key);
}

uint16_t* SaveIndexState(const IndexList* list) {
  if (!HasRows(list)) return nullptr;
  size_t pairs = 0;
  uint16_t lastKey = 0;
  // Counts first, then fills in a second pass with the same test. Shown rows with keys 5, 5, 7
  // make two pairs, so five words with the closing 0.
  for (const IndexLine* row = list->rows; row->style; ++row)
    if (Shown(*row) && row->key != lastKey) {
      ++pairs;
      lastKey = row->key;
    }
  if (pairs == 0) return nullptr;
  auto* snapshot = static_cast<uint16_t*>(AllocateOrAbort((2 * pairs + 1) * sizeof(uint16_t)));
  if (!snapshot) return nullptr;
  uint16_t* out = snapshot;
  lastKey = 0;
  for (const IndexLine* row = list->rows; row->style; ++row)
    if (Shown(*row) && row->key != lastKey) {
      *out++ = row->key;
      *out++ = row->style & kIndexExpanded;
      lastKey = row->key;
    }
  *out = 0;
  return snapshot;
}

int RestoreIndexState(IndexList* list, const uint16_t* snapshot) {
  if (!HasRows(list) || !snapshot) return -1;
  int at = 0;
  // The position only moves forward, so pairs must come in row order; a key that no later row has
  // ends the restore.
  for (const uint16_t* pair = snapshot; pair[0]; pair += 2) {
    while (list->rows[at].style && list->rows[at].key != pair[0]) ++at;
    if (!list->rows[at].style) break;
    for (; list->rows[at].style && list->rows[at].key == pair[0]; ++at) {
      IndexLine& row = list->rows[at];
      if (!Shown(row)) {
        row.style |= kIndexVisible;
        ++list->visibleRows;
      }
      if (pair[1]) row.style |= kIndexExpanded;
    }
  }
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

void RevealLesson(IndexList* list, uint16_t lesson) {
  if (lesson == 0 || !HasRows(list)) return;
  int found = 0;
  while (list->rows[found].style &&
         ((list->rows[found].key & kIndexBranchBit) || (list->rows[found].key & kIndexEntryMask) != lesson))
    ++found;
  if (!list->rows[found].style || Shown(list->rows[found])) return;
  int shown = ShowEntryRows(list, found, +1);
  int next = EntryEnd(list, found);
  if (list->rows[next].style) shown += ShowEntryRows(list, next, +1);
  int threshold = Indent(list, found);
  // Walks up to ever shallower rows. From a lesson at 39, rows above at 39, 26, 26, 13 show the 26
  // entry, then the 13 one. An ancestor is met at its last row, hence direction -1.
  for (int i = found - 1; i >= 0; --i) {
    if (Indent(list, i) >= threshold) continue;
    threshold = Indent(list, i);
    shown += ShowEntryRows(list, i, -1);
  }
  if (shown) ComputeIndexLastTop(list);
}
