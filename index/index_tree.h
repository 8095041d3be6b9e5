// SPDX-License-Identifier: GPL-3.0-or-later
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
// The shown row painted at height y of the list, or -1 (outside the list,
// below the last row that fits).
int IndexRowAt(const IndexList* list, int y);
// Expands or collapses the entry of `row` and repaints; minus its entry number.
int32_t ToggleIndexEntry(IndexList* list, int row);
// The same without painting; whether the shown rows changed.
bool FlipIndexEntry(IndexList* list, int row);
// The first row of the entry that `row` belongs to, and the row after its last.
int IndexEntryStart(const IndexList* list, int row);
int IndexEntryEnd(const IndexList* list, int row);
// The number of entries, then a pair (key, visible and expanded bits) for
// every entry in order, shown or not; the caller releases it with
// ReleaseBlock. None without data or rows.
uint16_t* SaveIndexState(const IndexList* list);
// Gives each entry the bits the snapshot holds for it, so that what the user
// opened stays open and what they closed stays closed; stops at the first
// entry whose key differs from the snapshot's.
int RestoreIndexState(IndexList* list, const uint16_t* snapshot);
// Shows the hidden rows of `row`'s entry from it in `direction` (+1 or -1),
// each branch among them collapsed; the number of rows it showed.
int ShowEntryRows(IndexList* list, int row, int direction);
// Opens the tree down to the lesson's entry (not its bookmark copy): every
// branch above it shown and expanded, so that its whole month shows. The
// first row of the lesson's entry, or -1 when no entry carries the lesson.
int OpenToLesson(IndexList* list, uint16_t lesson);
