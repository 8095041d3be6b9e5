// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_list.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "textcode/code_tables.h"
#include "view/draw_run.h"
#include "view/measure.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

// Cuts index records into rows that fit the list's width, then paints and scrolls those rows.
// LayOutIndex takes over the data, and LayOutRecord adds one IndexLine per row, which refers to
// its text by offset into that data; the data must therefore not change without a new layout. The
// text is stored in reverse of reading order, so rows are cut on a reversed copy and set against
// the right edge. Painting starts from topRow, which counts shown rows only, and records how many
// rows it drew for the page moves.
constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kBlueStyle = 0x0C;
constexpr Colour kMarkColour = MakeColour(255, 240, 170);
constexpr Colour kCursorColour = MakeColour(204, 224, 255);
constexpr Colour kCursorFrame = MakeColour(30, 90, 200);

// What the layout of one record needs.
struct RowCutter {
  IndexList* list;
  const Font& font;
  // Borrowed from a vector in LayOutRecord, so a cutter is good only for the record being laid
  // out.
  const uint8_t* copy;  // the record's text in reading order
  int length;
  int available;  // list width less the indent
  int fontBase;
};

// Characters of `count` from `start` that fit, and their width.
int Fit(const RowCutter& c, int start, int count, int maxWidth, int* width) {
  *width = maxWidth;
  // Both `width` and `units` go in as limits and come back as what was measured. Units need not
  // match characters one to one, so they are converted back before the return.
  int units = count;
  MeasureRun(c.font, c.copy + start, width, &units, c.fontBase, false);
  return CharactersInUnits(c.copy + start, count, units, c.fontBase);
}

// Length of the row starting at `start` (not a blank); its width in *width.
int CutRow(const RowCutter& c, int start, int* width) {
  int remaining = c.length - start;
  int fit = Fit(c, start, remaining, c.available, width);
  if (fit == 0) {
    // Not one character fits: the row takes one anyway, with its points, so
    // that the walk advances; it is drawn clipped to the room there is.
    fit = 1;
    while (fit < remaining && IsPointCode(c.copy[start + fit])) ++fit;
    // The first measurement covered no characters, so the forced one is measured again without a
    // real limit and then held to the room there is.
    Fit(c, start, fit, INT16_MAX, width);
    *width = std::min(*width, c.available);
    return fit;
  }
  // The rest fits, or the cut falls right before a blank: either way no word is split.
  if (fit == remaining || c.copy[start + fit] == kBlank) return fit;
  // Looks back for the last blank in the part that fits. For "AB CDE" with 5 characters fitting,
  // the blank at 2 gives the row "AB", which is measured anew because it is narrower. The search
  // stops at 1, since a row of no characters would never advance the walk.
  for (int i = fit - 1; i >= 1; --i) {
    if (c.copy[start + i] != kBlank) continue;
    Fit(c, start, i, c.available, width);
    return i;
  }
  // A single word wider than the row is split where the room ends.
  return fit;
}

// Rows of the record at `offset` of the list's data.
void LayOutRecord(IndexList* list, uint32_t offset, const Font& font) {
  int height = font.Metrics().height;
  const uint8_t* record = list->data.bytes.data() + offset;
  const uint8_t* text = record + kIndexRecordHead;
  // Relies on the closing zero, which NextRecord has made sure of for each offset passed in here.
  int length = static_cast<int>(std::strlen(reinterpret_cast<const char*>(text)));
  int indent = record[3] * kIndexIndentStep;
  // An indent as wide as the list would leave no room for text, so such a record starts at the
  // edge.
  if (indent >= list->width) indent = 0;
  const std::vector<uint8_t> copy(std::make_reverse_iterator(text + length), std::make_reverse_iterator(text));
  RowCutter cutter{list, font, copy.data(), length, list->width - indent, list->font.fontBase};
  for (int start = 0; start < length;) {
    // Blanks at a cut belong to neither row, and CutRow counts on not starting at one. A text of
    // blanks alone gets no rows.
    if (copy[start] == kBlank) {
      ++start;
      continue;
    }
    int width = 0;
    int count = CutRow(cutter, start, &width);
    IndexLine& row = list->rows.emplace_back();
    // Turns a position in the reversed copy back into one in the data: with length 10, start 4 and
    // count 3, the row's bytes begin at 10 - 4 - 3 = 3 in the stored text.
    row.textOffset = static_cast<uint16_t>(offset + kIndexRecordHead + length - start - count);
    row.length = static_cast<uint16_t>(count);
    row.width = static_cast<uint16_t>(width);
    row.height = static_cast<uint16_t>(height);
    row.key = IndexKeyAt(record);
    row.style = record[2];
    // Lines up the right edges: in a list 300 wide at left 0, an indent of 20 and a row of 100
    // give x = 180.
    row.x = static_cast<uint16_t>(list->left + list->width - indent - width);
    if (row.style & kIndexVisible) ++list->visibleRows;
    start += count;
  }
}

// Records that sit wholly within 16-bit offsets; a longer run is cut there.
uint32_t NextRecord(const IndexData& data, uint32_t offset) {
  uint32_t length = IndexRecordLength(data.bytes, offset);
  // Keeps each row's textOffset within its 16 bits; 0 ends the layout loop just as an end marker
  // does.
  return (length && offset + length <= kIndexSizeLimit) ? length : 0;
}

// The list's own data laid out for its width, each row in the state the
// data gives it.
LayoutResult LayOutHeldData(IndexList* list) {
  // Only the rows and their counts start afresh. The cursor and topRow keep their old values,
  // which may not suit the new rows, so the caller has to set them again.
  list->rows.clear();
  list->visibleRows = 0;
  list->lastTopRow = 0;
  const IndexData& data = list->data;
  if (data.bytes.empty()) return LayoutResult::kNoText;
  for (uint32_t offset = 0, length; (length = NextRecord(data, offset)); offset += length)
    LayOutRecord(list, offset, IndexFontOf(list, data.bytes[offset + 2]));
  // Needs the finished rows and the visibleRows count that LayOutRecord has added up.
  ComputeIndexLastTop(list);
  return LayoutResult::kDone;
}

bool Refused(const IndexData& data) {
  // A nonzero length means at least five bytes, so the first text byte can be read. Data whose
  // first record is absent, cut off or without text is refused.
  return !IndexRecordLength(data.bytes, 0) || data.bytes[kIndexRecordHead] == 0;
}

void DrawGlyph(IndexList* list, const IndexLine& row, int y) {
  int which = kIndexGlyphLeaf;
  if (row.key & kIndexBranchBit) which = (row.style & kIndexExpanded) ? kIndexGlyphExpanded : kIndexGlyphCollapsed;
  Bitmap* glyph = list->glyphs[which];
  if (!glyph) return;
  // Centres the glyph on the row; in a row lower than the glyph it starts at the row's top
  // instead.
  int offset = (row.height - kBitmapBlockSize) / 2;
  CopyBitmapBlock(list->surface, glyph, 0, 0, row.x + row.width + 4, offset > 0 ? y + offset : y);
}

// The cursor's rows [first, end) and how far down the list they were painted.
struct CursorBand {
  // The row range is fixed before painting; top and bottom stay -1 until a cursor row is painted.
  std::pair<int, int> rows;
  int top = -1, bottom = -1;
};

std::pair<int, int> CursorRows(const IndexList& list) {
  // The range {-1, -1} contains no row, so a list without a valid cursor needs no special case in
  // MarkRow.
  if (!list.cursor || *list.cursor < 0 || *list.cursor >= IndexRowCount(list)) return {-1, -1};
  const int first = *list.cursor;
  int end = first;
  while (end < IndexRowCount(list) && list.rows[end].key == list.rows[first].key) ++end;
  return {first, end};
}

void FillBand(const IndexList& list, int y, int height, Colour colour) {
  FillRect(list.surface, PixelRect{list.left, y, list.left + list.width, y + height}, colour);
}

// The current lesson's rows on a pale yellow, the cursor's on a pale blue.
void MarkRow(const IndexList& list, const IndexLine& row, int i, int y, CursorBand& cursor) {
  bool marked = list.markedKey && row.key == list.markedKey;
  bool underCursor = i >= cursor.rows.first && i < cursor.rows.second;
  if (underCursor) {
    // Only the first painted row sets the top, while each one moves the bottom down, so the frame
    // encloses just the part on the page.
    if (cursor.top < 0) cursor.top = y;
    cursor.bottom = y + row.height;
  }
  // The mark's colour wins where both apply; the frame still shows that the cursor is there.
  if (marked) FillBand(list, y, row.height, kMarkColour);
  else if (underCursor) FillBand(list, y, row.height, kCursorColour);
}

void FrameCursor(const IndexList& list, const CursorBand& cursor) {
  // No cursor row was on this page.
  if (cursor.top < 0) return;
  int left = list.left, right = list.left + list.width;
  FillBand(list, cursor.top, 1, kCursorFrame);
  // The bottom is one past the last pixel line, so the lower edge is drawn a line above it.
  FillBand(list, cursor.bottom - 1, 1, kCursorFrame);
  FillRect(list.surface, PixelRect{left, cursor.top, left + 1, cursor.bottom}, kCursorFrame);
  FillRect(list.surface, PixelRect{right - 1, cursor.top, right, cursor.bottom}, kCursorFrame);
}

}  // namespace

std::unique_ptr<IndexList> CreateIndexList(Surface* surface, const PixelRect* rect, const FontDescription& font,
                                           Bitmap* const* glyphs) {
  if (!surface) return nullptr;
  auto list = std::make_unique<IndexList>();
  list->surface = surface;
  list->font = font;
  if (rect) {
    list->left = rect->left;
    list->top = rect->top;
    list->width = rect->right - rect->left;
    list->height = rect->bottom - rect->top;
  }
  // `glyphs` must point to three entries. A null one among them is allowed: DrawGlyph skips it.
  if (glyphs) std::copy(glyphs, glyphs + 3, list->glyphs.begin());
  return list;
}

LayoutResult LayOutIndex(IndexList* list, IndexData data) {
  if (!list) return LayoutResult::kNoView;
  // Tested before the data is taken over, so a refusal leaves the list's present data and rows as
  // they were.
  if (!data.bytes.empty() && Refused(data)) return LayoutResult::kRefused;
  list->data = std::move(data);
  return LayOutHeldData(list);
}

LayoutResult SetIndexListSize(IndexList* list, int width, int height) {
  if (!list) return LayoutResult::kNoView;
  list->width = width;
  list->height = height;
  // Branches fall back to the state in the data, so a caller that wants to keep them must save
  // them before this call and restore them after.
  return LayOutHeldData(list);
}

const Font& IndexFontOf(IndexList* list, uint8_t style) {
  uint8_t key = style & kIndexFontKeyMask;
  // One font per key, made on first use and reused by layout and painting, so rows are drawn with
  // the font they were measured with.
  std::unique_ptr<Font>& font = list->fonts[key];
  if (!font)
    font = MakeFont(list->surface, FontRequest{StyleFontHeight(list->font.size, key), StyleFontWeight(key), false,
                                               list->font.faceName, list->font.fontBase});
  return *font;
}

Colour IndexTextColour(uint8_t style) {
  // Both bits must be set; 0x04 or 0x08 alone leaves the text black.
  return (style & kBlueStyle) == kBlueStyle ? MakeColour(0, 0, 255) : MakeColour(0, 0, 0);
}

std::optional<uint16_t> ComputeIndexLastTop(IndexList* list) {
  // An empty list keeps its lastTopRow, which the layout has already set to 0.
  if (!list || list->rows.empty()) return std::nullopt;
  list->lastTopRow = static_cast<uint16_t>(LastTopRow(IndexRows{list->rows}, list->visibleRows, list->height));
  return list->lastTopRow;
}

int IndexStartRow(const IndexList& list) {
  // Turns topRow, a count of shown rows, into an index into list.rows.
  return static_cast<int>(EntryAtRow(IndexRows{list.rows}, list.topRow).entry);
}

std::vector<PlacedEntry> IndexRowsOnPage(const IndexList& list) {
  return EntriesOnPage(IndexRows{list.rows}, IndexStartRow(list), list.top, list.height);
}

Painted PaintIndexList(IndexList* list, bool erase) {
  if (!list || list->data.bytes.empty()) return Painted::kNothing;
  // Brought into range before the page is worked out, since closing a branch or a new layout may
  // have left fewer shown rows.
  list->topRow = static_cast<uint16_t>(TopRowInside(list->topRow, IndexRowRange(*list)));
  Surface* surface = list->surface;
  if (erase)
    FillRect(surface, PixelRect{list->left, list->top, list->left + list->width, list->top + list->height},
             MakeColour(255, 255, 255));
  CursorBand cursor{CursorRows(*list)};
  const std::vector<PlacedEntry> page = IndexRowsOnPage(*list);
  uint16_t glyphKey = 0;
  for (const PlacedEntry& placed : page) {
    const IndexLine& row = list->rows[placed.entry];
    // The band goes down before the glyph and the text, which it would otherwise cover.
    MarkRow(*list, row, static_cast<int>(placed.entry), placed.y, cursor);
    // Gives an entry its glyph once, at its first row on the page, even when the page begins
    // partway through the entry.
    if (row.key != glyphKey) {
      DrawGlyph(list, row, placed.y);
      glyphKey = row.key;
    }
    DrawRun(surface, IndexFontOf(list, row.style), IndexTextColour(row.style), list->data.bytes.data() + row.textOffset,
            row.length, row.x, placed.y, row.width, row.height, list->font.fontBase, false);
  }
  list->rowsPainted = static_cast<int32_t>(page.size());
  // Drawn after all the rows, so that no band or text paints over the frame.
  FrameCursor(*list, cursor);
  return Painted::kDrawn;
}

ScrollOutcome ScrollIndexList(IndexList& list, int rows, Repaint repaint, bool clamp) {
  const int to = *ScrolledTopRow(list.topRow, rows, clamp, RowEnd::kHeld, IndexRowRange(list));  // held: never refused
  // The painter is passed along for StoreTopRow to call, and its answer tells whether anything was
  // drawn.
  return StoreTopRow(list.topRow, to, repaint, [&] { return PaintIndexList(&list, true) == Painted::kDrawn; });
}

}  // namespace dovrel
