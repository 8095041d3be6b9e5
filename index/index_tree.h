#pragma once
#include <cstdint>

#include "index/index_list.h"

// The contents list as a tree: taps, expanding and collapsing, the expanded
// state carried across a new layout, and opening the tree to a lesson. An
// entry is the run of consecutive rows with one key; depth is compared by
// indents only.

constexpr int32_t kIndexBelowRows = INT32_MIN;

// A lesson number for a tapped lesson entry; 0 for nothing; minus an entry
// number after that entry was toggled (and the list repainted);
// kIndexBelowRows below the last row that fits.
int32_t HitTestIndex(IndexList* list, int x, int y);
// Expands or collapses the entry of `row` and repaints; minus its entry number.
int32_t ToggleIndexEntry(IndexList* list, int row);
// Pairs (key, expanded bit) of the shown entries, then a 0 key; the caller
// releases it with ReleaseBlock. None without data, rows or a shown row.
uint16_t* SaveIndexState(const IndexList* list);
// Shows and expands again what the snapshot holds; only ever sets bits.
int RestoreIndexState(IndexList* list, const uint16_t* snapshot);
// Shows the hidden rows of `row`'s entry from it in `direction` (+1 or -1),
// each branch among them collapsed; the number of rows it showed.
int ShowEntryRows(IndexList* list, int row, int direction);
// Shows the lesson's entry, the entry after it, and its ancestors (collapsed
// unless already shown), unless the lesson is shown already.
void RevealLesson(IndexList* list, uint16_t lesson);
