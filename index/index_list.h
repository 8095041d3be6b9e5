// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "index/index_data.h"
#include "platform/surface.h"
#include "state/app_state.h"
#include "view/layout_result.h"

// The contents list: index data broken into right-to-left rows for the list
// width, painted from a top row down with a 9 x 9 glyph beside each entry,
// scrolled by rows. Counts of rows are counted in shown rows where they say so.

constexpr int kIndexIndentStep = 13;
constexpr int kIndexGlyphCollapsed = 0;  // in the glyph table: bitmaps 201, 202, 203
constexpr int kIndexGlyphExpanded = 1;
constexpr int kIndexGlyphLeaf = 2;

// One row: a contiguous stretch of the stored text. Style 0 marks the end row.
struct IndexLine {
  uint16_t textOffset;
  uint16_t length;
  uint16_t x;
  uint16_t width;
  uint16_t height;
  uint16_t key;
  uint8_t style;  // its visible and expanded bits change as the user works
};

struct IndexFont {
  IndexFont* next;
  Font* font;   // owned
  uint8_t key;  // style AND 0x1F
};

struct IndexList {
  IndexLine* rows;  // capacity + 1 records, the extra one for the end row
  Surface* surface;  // not owned
  IndexData data;    // owned
  int32_t rowsPainted;
  FontDescription font;
  IndexFont* fonts;
  Font* plainFont;  // owned: the default font, made when no font record can be had
  int32_t left, top, width, height;
  uint16_t topRow;
  uint16_t visibleRows;
  uint16_t rowCount;
  uint16_t capacity;
  uint16_t lastTopRow;
  Bitmap* glyphs[3];  // not owned; a missing one is left out
  int32_t cursor = -1;     // the keyboard cursor: the first row of a shown entry, -1 none
  uint16_t markedKey = 0;  // the current lesson's key: its rows are marked
};

// None without a surface. `glyphs` (three bitmaps, or none) are borrowed.
IndexList* CreateIndexList(Surface* surface, const PixelRect* rect, const FontDescription& font,
                           Bitmap* const* glyphs, uint16_t capacity);
// The list with its data, rows and fonts.
void DestroyIndexList(IndexList* list);
// The list takes the data except when it is refused or memory runs out.
LayoutResult LayOutIndex(IndexList* list, IndexData data, bool releaseOld);
LayoutResult SetIndexListSize(IndexList* list, int width, int height);
int PaintIndexList(IndexList* list, bool erase);
// Repaint mode 0 stores only; 1 paints when the top row changes; others always.
int ScrollIndexList(IndexList* list, int rows, int repaintMode, bool clamp);
// The font of the style's key, made on first use; the default font when no
// record for it can be had.
const Font& IndexFontOf(IndexList* list, uint8_t style);
// Blue for the blue style, else black.
Colour IndexTextColour(uint8_t style);
int ComputeIndexLastTop(IndexList* list);

// The level-based indent of a row: where its text ends left of the right edge.
inline int IndexIndent(const IndexList& list, const IndexLine& row) {
  return list.left + list.width - row.x - row.width;
}
// The first row painted: past topRow shown rows (and the hidden ones among them).
int IndexStartRow(const IndexList& list);
