// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/draw_run.h"

#include <string>
#include <utility>
#include <vector>

#include "textcode/code_tables.h"
#include "textcode/display_text.h"

namespace dovrel {

namespace {

// Draws runs of internal codes into pixel cells. DrawTextRun first picks the font base and strips
// points if the view hides them, then draws either glyph by glyph through DrawPointedRun or as one
// string through DrawRun. DrawPointedRun takes advances from the view's current width table, so
// the style font being drawn must be the one used last. PlainRun and DrawRun keep static buffers
// that their next call overwrites.
constexpr char16_t kHolamUnit = 0x05B9;
constexpr int kHolamCellWidth = 3;

// Codes outside 16..127, or a view without a table, advance by 0.
int AdvanceOf(const ArticleView* view, uint8_t c) {
  if (c < kWidthTableFirst || c >= kWidthTableFirst + kWidthTableSize || !view->widthTable) return 0;
  return view->widthTable[c - kWidthTableFirst];
}

// A code outside the table stands for itself. Where a pair begins with the holam the two are
// swapped, because DrawPointedRun looks for it in second place.
UnicodeRow UnitsOf(uint8_t c) {
  if (c < kFirstTableCode || c > kLastTableCode) return UnicodeRow{c, 0};
  UnicodeRow row = UnicodeRowOf(c);
  if (row.first == kHolamUnit && row.second) std::swap(row.first, row.second);
  return row;
}

struct Ink {
  Surface* surface;
  const Font& font;
  Colour colour;
};

void DrawUnit(const Ink& ink, char16_t unit, int left, int right, const PixelRect& rect) {
  DrawTextCentred(ink.surface, ink.font, ink.colour, PixelRect{left, rect.top, right, rect.bottom}, &unit, 1);
}

}  // namespace

// The run's letters alone, in a buffer kept for the next run. A letter's
// advance is its plain letter's and a point has none, so the cells stay.
const uint8_t* PlainRun(const uint8_t* text, int* count) {
  static std::vector<uint8_t> plain;
  plain.clear();
  for (int i = 0; i < *count && text[i]; ++i)
    if (uint8_t c = PlainCode(text[i])) plain.push_back(c);
  *count = static_cast<int>(plain.size());
  // The closing zero is not part of count.
  plain.push_back(0);
  return plain.data();
}

int RunFontBase(const ArticleView* view, uint8_t style) {
  return (style & kStyleRightToLeft) ? view->font.fontBase : kFontBaseLatin;
}

void DrawTextRun(ArticleView* view, const Font& font, Colour colour, const uint8_t* text, int count, int x, int y,
                 int width, int height, uint8_t style) {
  int fontBase = RunFontBase(view, style);
  if (view->hidePoints && (style & kStyleRightToLeft)) text = PlainRun(text, &count);
  if (fontBase == kFontBaseUnicode)
    DrawPointedRun(view, font, colour, text, count, PixelRect{x, y, x + width, y + height});
  else
    DrawRun(view->surface, font, colour, text, count, x, y, width, height, fontBase, view->reverse);
}

void DrawRun(Surface* surface, const Font& font, Colour colour, const uint8_t* text, int count, int x, int y,
             int width, int height, int fontBase, bool reverse) {
  // One string for every run, so that painting takes no memory per run.
  static std::u16string units;
  ToDisplayText(text, count, fontBase, reverse, units);
  DrawTextCentred(surface, font, colour, PixelRect{x, y, x + width, y + height}, units.c_str(),
                  static_cast<int>(units.size()));
}

void DrawPointedRun(ArticleView* view, const Font& font, Colour colour, const uint8_t* text, int count,
                    const PixelRect& rect) {
  const Ink ink{view->surface, font, colour};
  int lastAdvance = 0;
  int left = rect.left;
  int right = rect.right;
  // Going backwards meets a letter before its points. With the right edge at 100 and an advance of
  // 12 the letter gets 88..100 and right becomes 88; a point then adds 12 back and gets the same
  // 88..100, and the next letter ends at 88.
  for (int i = count - 1; i >= 0; --i) {
    uint8_t c = text[i];
    if (c == kHolamCode) {
      // The holam gets a narrow cell at the letter's left edge; left does not move, so the next
      // letter's place is unchanged.
      right = left + kHolamCellWidth;
      lastAdvance = kHolamCellWidth;
    } else if (IsPointCode(c)) {
      right += lastAdvance;
    } else {
      lastAdvance = AdvanceOf(view, c);
      left = right - lastAdvance;
    }
    UnicodeRow units = UnitsOf(c);
    DrawUnit(ink, units.first, left, right, rect);
    if (units.second == kHolamUnit) {
      // A holam joined to its letter in one code straddles the letter's left edge, three pixels
      // wide, and a point that follows is centred on a cell of that width.
      DrawUnit(ink, units.second, left - 2, left + 1, rect);
      lastAdvance = kHolamCellWidth;
    } else if (units.second) {
      DrawUnit(ink, units.second, left, right, rect);
    }
    right = left;
  }
}

}  // namespace dovrel
