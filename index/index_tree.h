// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "index/index_list.h"

namespace dovrel {

// The contents list as a tree: taps, expanding and collapsing, the expanded
// state carried across a new layout, and opening the tree to a lesson. An
// entry is the run of consecutive rows with one key; depth is compared by
// indents only.

// What a tap on the list came to.
struct IndexHit {
  enum class Kind {
    kNothing,
    kLesson,     // number: the lesson tapped
    kToggled,    // number: the entry expanded or collapsed (and the list repainted)
    kBelowRows,  // below the last row that fits
  };
  Kind kind = Kind::kNothing;
  uint16_t number = 0;
  bool operator==(const IndexHit&) const = default;
};

IndexHit HitTestIndex(IndexList* list, int x, int y);
// The shown row painted at height y of the list; none outside the list and
// below the last row that fits.
std::optional<int> IndexRowAt(const IndexList* list, int y);
// Expands or collapses the entry of `row` and repaints; its entry number.
uint16_t ToggleIndexEntry(IndexList* list, int row);
// The same without painting; whether the shown rows changed.
bool FlipIndexEntry(IndexList* list, int row);
// The first row of the entry that `row` belongs to, and the row after its last.
int IndexEntryStart(const IndexList* list, int row);
int IndexEntryEnd(const IndexList* list, int row);

// One entry's place in a snapshot: its key and its visible and expanded bits.
struct IndexEntryState {
  uint16_t key = 0;
  uint8_t bits = 0;
  bool operator==(const IndexEntryState&) const = default;
};
// Every entry in order, shown or not; empty without rows.
std::vector<IndexEntryState> SaveIndexState(const IndexList* list);
// Gives each entry the bits the snapshot holds for it, so that what the user
// opened stays open and what they closed stays closed; stops at the first
// entry whose key differs from the snapshot's.
void RestoreIndexState(IndexList* list, std::span<const IndexEntryState> snapshot);
// Shows the hidden rows of `row`'s entry from it in `direction` (+1 or -1),
// each branch among them collapsed; the number of rows it showed.
int ShowEntryRows(IndexList* list, int row, int direction);
// Opens the tree down to the lesson's entry (not its bookmark copy): every
// branch above it shown and expanded, so that its whole month shows. The
// first row of the lesson's entry, or none when no entry carries the lesson.
std::optional<int> OpenToLesson(IndexList* list, uint16_t lesson);

}  // namespace dovrel
