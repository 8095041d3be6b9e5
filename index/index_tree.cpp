// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_tree.h"

namespace dovrel {

namespace {

// Opens and closes entries of the contents tree by flipping bits in the rows' styles; rows are
// neither added nor removed. A tap is traced from its height to a painted row, then reports a
// lesson or flips the entry and repaints. Opening to a lesson uses the same flip on the branches
// above it. Changes to visible bits must be matched in visibleRows, on which scrolling depends.
constexpr uint8_t kIndexStateBits = kIndexVisible | kIndexExpanded;

bool HasRows(const IndexList* list) { return list && !list->rows.empty(); }
bool Shown(const IndexLine& row) { return row.style & kIndexVisible; }
int Indent(const IndexList* list, int row) { return IndexIndent(*list, list->rows[row]); }
uint16_t EntryNumber(uint16_t key) { return key & kIndexEntryMask; }

// A row already shown keeps its expanded bit and is not counted twice. A branch comes back
// collapsed, because its children are not shown with it.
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
  // Collapsing hides rows at any depth, while expanding shows direct children only. With children
  // at indent 26, rows at 39 stay hidden on expanding, and a row at 13 ends the loop.
  for (int i = from; i < IndexRowCount(*list) && Indent(list, i) >= childIndent; ++i) {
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
  while (row < IndexRowCount(*list) && list->rows[row].key == key) ++row;
  return row;
}

std::optional<int> IndexRowAt(const IndexList* list, int y) {
  if (!HasRows(list) || y < list->top || y > list->top + list->height) return std::nullopt;
  // The lower edge is inclusive: with rows 16 high placed at 0 and 16, y 16 belongs to the first.
  for (const PlacedEntry& placed : IndexRowsOnPage(*list))
    if (y <= placed.y + list->rows[placed.entry].height) return static_cast<int>(placed.entry);
  return std::nullopt;
}

IndexHit HitTestIndex(IndexList* list, int x, int y) {
  if (!HasRows(list)) return {};
  if (x < list->left || x > list->left + list->width || y < list->top || y > list->top + list->height) return {};
  std::optional<int> i = IndexRowAt(list, y);
  if (!i) return {IndexHit::Kind::kBelowRows};
  const IndexLine& row = list->rows[*i];
  // The glyph lies right of the text, so x 100 and width 80 give a target from 100 to 193. Farther
  // right, a tap still toggles a branch.
  int glyphEnd = row.x + row.width + kIndexIndentStep;
  bool onTextOrGlyph = x >= row.x && x <= glyphEnd;
  if (onTextOrGlyph && (row.key & kIndexLessonBit)) return {IndexHit::Kind::kLesson, EntryNumber(row.key)};
  if (onTextOrGlyph || ((row.key & kIndexBranchBit) && x > glyphEnd))
    return {IndexHit::Kind::kToggled, ToggleIndexEntry(list, *i)};
  return {};
}

// An entry whose next row is not deeper has no children: only its own
// expanded bit flips, and no other row changes.
bool FlipIndexEntry(IndexList* list, int row) {
  int first = IndexEntryStart(list, row);
  int end = IndexEntryEnd(list, row);
  // Read before the loop flips the bit; it decides whether the children hide or show.
  bool collapse = list->rows[row].style & kIndexExpanded;
  for (int i = first; i < end; ++i) list->rows[i].style ^= kIndexExpanded;
  bool changed = false;
  if (end < IndexRowCount(*list) && Indent(list, end) > Indent(list, first))
    changed = CollapseOrExpand(list, end, Indent(list, end), collapse);
  if (!changed) return false;
  // Rows that closed below leave no blank space while rows above are hidden.
  if (ComputeIndexLastTop(list)) list->topRow = static_cast<uint16_t>(TopRowHeld(list->topRow, IndexRowRange(*list)));
  return true;
}

uint16_t ToggleIndexEntry(IndexList* list, int row) {
  FlipIndexEntry(list, row);
  PaintIndexList(list, true);
  return EntryNumber(list->rows[row].key);
}

std::vector<IndexEntryState> SaveIndexState(const IndexList* list) {
  std::vector<IndexEntryState> snapshot;
  if (!HasRows(list)) return snapshot;
  for (int i = 0; i < IndexRowCount(*list); i = IndexEntryEnd(list, i))
    snapshot.push_back({list->rows[i].key, static_cast<uint8_t>(list->rows[i].style & kIndexStateBits)});
  return snapshot;
}

void RestoreIndexState(IndexList* list, std::span<const IndexEntryState> snapshot) {
  if (!HasRows(list)) return;
  int i = 0;
  for (const IndexEntryState& entry : snapshot) {
    // Entries are matched by position, so those after a mismatch keep their present bits.
    if (i == IndexRowCount(*list) || list->rows[i].key != entry.key) break;
    for (int end = IndexEntryEnd(list, i); i < end; ++i)
      list->rows[i].style = static_cast<uint8_t>((list->rows[i].style & ~kIndexStateBits) | entry.bits);
  }
  // The loop sets bits without counting, so the shown rows are counted afresh here.
  list->visibleRows = static_cast<uint16_t>(RowOfEntry(IndexRows{list->rows}, list->rows.size()));
  ComputeIndexLastTop(list);
}

int ShowEntryRows(IndexList* list, int row, int direction) {
  uint16_t key = list->rows[row].key;
  int shown = 0;
  for (int i = row; i >= 0 && i < IndexRowCount(*list) && list->rows[i].key == key; i += direction)
    shown += Show(list, list->rows[i]);
  return shown;
}

std::optional<int> OpenToLesson(IndexList* list, uint16_t lesson) {
  if (lesson == 0 || !HasRows(list)) return std::nullopt;
  const uint16_t key = kIndexLessonBit | lesson;
  std::optional<int> found;  // the last entry: bookmarks come first
  for (int i = 0; i < IndexRowCount(*list); i = IndexEntryEnd(list, i))
    if (list->rows[i].key == key) found = i;
  if (!found) return std::nullopt;
  // The branches above it, innermost first.
  std::vector<int> above;
  // Only a row shallower than the last one taken is a branch above. For a lesson at indent 26,
  // rows at 26 are passed over, the nearest at 13 is taken, then the nearest at 0.
  for (int i = *found - 1, threshold = Indent(list, *found); i >= 0; --i) {
    if (Indent(list, i) >= threshold) continue;
    threshold = Indent(list, i);
    above.push_back(IndexEntryStart(list, i));
  }
  bool changed = false;
  // Outermost first. Showing a hidden branch clears its expanded bit, so the test below flips it
  // open; a shown, expanded branch is left alone, since a flip would close it.
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    changed |= ShowEntryRows(list, *it, +1) > 0;
    if (!(list->rows[*it].style & kIndexExpanded)) changed |= FlipIndexEntry(list, *it);
  }
  changed |= ShowEntryRows(list, *found, +1) > 0;
  // ShowEntryRows raises visibleRows without updating the last top row.
  if (changed) ComputeIndexLastTop(list);
  return found;
}

}  // namespace dovrel
