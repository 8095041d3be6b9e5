// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "index/index_data.h"
#include "platform/surface.h"
#include "state/app_state.h"
#include "view/layout_result.h"
#include "view/painted.h"
#include "view/row_table.h"

namespace dovrel {

// The contents list: index data broken into right-to-left rows for the list
// width, painted from a top row down with a 9 x 9 glyph beside each entry,
// scrolled by rows. Counts of rows are counted in shown rows where they say so.

constexpr int kIndexIndentStep = 13;
constexpr int kIndexGlyphCollapsed = 0;  // in the glyph table: bitmaps 201, 202, 203
constexpr int kIndexGlyphExpanded = 1;
constexpr int kIndexGlyphLeaf = 2;

// One row: a contiguous stretch of the stored text.
struct IndexLine {
  uint16_t textOffset = 0;
  uint16_t length = 0;
  uint16_t x = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t key = 0;
  uint8_t style = 0;  // its visible and expanded bits change as the user works
};

// Every row holds at least one character of data below 65,536 bytes, so row
// numbers and counts of rows fit 16 bits.
struct IndexList {
  std::vector<IndexLine> rows;
  Surface* surface = nullptr;  // not owned
  IndexData data;
  int32_t rowsPainted = 0;
  FontDescription font{};
  std::map<uint8_t, std::unique_ptr<Font>> fonts;  // by font key (style AND 0x1F), made on first use
  int32_t left = 0, top = 0, width = 0, height = 0;
  uint16_t topRow = 0;
  uint16_t visibleRows = 0;
  uint16_t lastTopRow = 0;
  std::array<Bitmap*, 3> glyphs{};  // not owned; a missing one is left out
  std::optional<int> cursor;        // the keyboard cursor: the first row of a shown entry
  uint16_t markedKey = 0;           // the current lesson's key: its rows are marked
};

// The list's rows as the row engine reads them: each row is an entry of the
// engine's table, one row high when shown and none when hidden.
struct IndexRows {
  const std::vector<IndexLine>& rows;
  size_t Entries() const { return rows.size(); }
  int RowsAt(size_t row) const { return (rows[row].style & kIndexVisible) ? 1 : 0; }
  int HeightAt(size_t row) const { return rows[row].height; }
};

inline RowRange IndexRowRange(const IndexList& list) { return RowRange{list.visibleRows, list.lastTopRow}; }

// None without a surface. `glyphs` (three bitmaps, or none) are borrowed.
std::unique_ptr<IndexList> CreateIndexList(Surface* surface, const PixelRect* rect, const FontDescription& font,
                                           Bitmap* const* glyphs);
// Lays the data out and keeps it. Without data the list holds none and
// shows nothing (kNoText). Data whose first record has no style or no text
// is refused: the list keeps its data, rows and place, and the refused data
// is dropped.
LayoutResult LayOutIndex(IndexList* list, IndexData data);
// Lays the data the list holds out again for the new size.
LayoutResult SetIndexListSize(IndexList* list, int width, int height);
Painted PaintIndexList(IndexList* list, bool erase);
// Scrolls by `rows` shown rows, held to the last top row.
ScrollOutcome ScrollIndexList(IndexList& list, int rows, Repaint repaint, bool clamp);
// The font of the style's key, made on first use.
const Font& IndexFontOf(IndexList* list, uint8_t style);
// Blue for the blue style, else black.
Colour IndexTextColour(uint8_t style);
// The last top row, stored in the list; none (and the stored one kept)
// without a list or rows.
std::optional<uint16_t> ComputeIndexLastTop(IndexList* list);

// The level-based indent of a row: where its text ends left of the right edge.
inline int IndexIndent(const IndexList& list, const IndexLine& row) {
  return list.left + list.width - row.x - row.width;
}
inline int IndexRowCount(const IndexList& list) { return static_cast<int>(list.rows.size()); }
// The first row painted: past topRow shown rows (and the hidden ones among
// them); the row count when they are all passed.
int IndexStartRow(const IndexList& list);
// The shown rows painted from the top row, each with its y in the list,
// down to the first row (shown or not) taller than the room left.
std::vector<PlacedEntry> IndexRowsOnPage(const IndexList& list);

}  // namespace dovrel
