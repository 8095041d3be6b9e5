// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dovrel {

// The row engine of the article view and the contents list. A table of
// entries (the view's lines, the list's rows), each taking some rows of its
// own height, is shown from a top row down. Top rows count rows; an entry is
// an index into the table. Each user keeps its own layout rules.

// What the engine reads of a table: how many entries, the rows each takes
// (0 for one not shown, 2 for one followed by a gap row of its own height)
// and its height.
template <class T>
concept RowSource = requires(const T& table, size_t entry) {
  { table.Entries() } -> std::convertible_to<size_t>;
  { table.RowsAt(entry) } -> std::convertible_to<int>;
  { table.HeightAt(entry) } -> std::convertible_to<int>;
};

// A table's rows as it scrolls: how many, and the last top row.
struct RowRange {
  int rowCount = 0;
  int lastTopRow = 0;
};

// The largest top row from which the rows below still fill `height`, in
// whole rows counted from the end, up to the first entry taller than the
// room left (even one not shown); a gap row may count without its entry.
template <RowSource T>
int LastTopRow(const T& table, int rowCount, int height) {
  int room = height;
  int rows = 0;
  for (size_t entry = table.Entries(); entry-- > 0;) {
    const int tall = table.HeightAt(entry);
    if (tall > room) break;
    const int own = table.RowsAt(entry);
    const int fit = tall > 0 && own * tall > room ? room / tall : own;
    rows += fit;
    if (fit < own) break;
    room -= own * tall;
  }
  return rowCount - rows;
}

// A top row beyond the rows comes back to the last top row.
int TopRowInside(int topRow, RowRange range);
// A top row below the last top row comes back to it.
int TopRowHeld(int topRow, RowRange range);

// Where a top row falls: the first entry from it (the entry count past the
// end), and how many rows of the entry before it are still shown above it
// (a top row on a gap row shows the gap).
struct RowStart {
  size_t entry = 0;
  int rowsAbove = 0;
};
template <RowSource T>
RowStart EntryAtRow(const T& table, int topRow) {
  size_t entry = 0;
  int rows = 0;
  while (rows < topRow && entry < table.Entries()) rows += table.RowsAt(entry++);
  return RowStart{entry, rows > topRow ? rows - topRow : 0};
}

// An entry shown on a page, and the y it starts at.
struct PlacedEntry {
  size_t entry = 0;
  int y = 0;
  bool operator==(const PlacedEntry&) const = default;
};
// The entries shown on a page `room` high whose first entry is `first` at y
// `top`, down to the first entry taller than the room left (even one not
// shown).
template <RowSource T>
std::vector<PlacedEntry> EntriesOnPage(const T& table, size_t first, int top, int room) {
  std::vector<PlacedEntry> placed;
  for (size_t entry = first; entry < table.Entries() && table.HeightAt(entry) <= room; ++entry) {
    const int rows = table.RowsAt(entry);
    if (rows == 0) continue;
    placed.push_back(PlacedEntry{entry, top});
    top += rows * table.HeightAt(entry);
    room -= rows * table.HeightAt(entry);
  }
  return placed;
}

// The first row of an entry: the top row that brings it to the top.
template <RowSource T>
int RowOfEntry(const T& table, size_t entry) {
  int rows = 0;
  for (size_t i = 0; i < entry && i < table.Entries(); ++i) rows += table.RowsAt(i);
  return rows;
}

// What a move down comes to past the end (clamped, or past the rows).
enum class RowEnd {
  kHeld,      // held to the last top row
  kPassOnce,  // one move may pass the last top row, leaving the page's foot
              // blank; from there on a move down is refused
};

// The top row after moving `delta` rows from `topRow`: never above row 0,
// and past the end as `end` says; none when the move is refused.
std::optional<int> ScrolledTopRow(int topRow, int delta, bool clamp, RowEnd end, RowRange range);

enum class Repaint {
  kNone,       // the top row is stored only
  kWhenMoved,  // painted when it moved
  kAlways,     // painted, moved or not
};

enum class ScrollOutcome {
  kUnmoved,         // the top row stayed, nothing painted
  kMoved,           // the top row moved, nothing painted
  kPainted,         // painted at the top row
  kNothingToPaint,  // a paint was asked for, with nothing to paint
};

// Stores a scroll's new top row and paints as asked; `paint` says whether
// it painted.
template <class Paint>
ScrollOutcome StoreTopRow(uint16_t& topRow, int to, Repaint repaint, Paint&& paint) {
  const bool moved = to != topRow;
  if (repaint == Repaint::kWhenMoved && !moved) return ScrollOutcome::kUnmoved;
  topRow = static_cast<uint16_t>(to);
  if (repaint == Repaint::kNone) return moved ? ScrollOutcome::kMoved : ScrollOutcome::kUnmoved;
  return paint() ? ScrollOutcome::kPainted : ScrollOutcome::kNothingToPaint;
}

}  // namespace dovrel
