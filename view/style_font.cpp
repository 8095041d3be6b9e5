// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/style_font.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "textcode/code_tables.h"
#include "textcode/display_text.h"

namespace dovrel {

namespace {

// Keeps one font and one width table per style key in the view's cache. UseStyleFont is the way
// in: it masks the style to a key, makes a missing font, points view->widthTable at that key's
// table and measures it if needed. The current table is therefore that of the last style asked
// for. Remaking a font puts the marks back, which makes the next use measure again.
constexpr Colour kNavy = MakeColour(0, 0, 128);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);

void MakeNodeFont(const ArticleView* view, uint8_t key, StyleFont& node) {
  FontRequest request{StyleFontHeight(view->font.size, key), StyleFontWeight(key), false, view->font.faceName,
                      view->font.fontBase};
  node.font = MakeFont(view->surface, std::move(request));
  // Either mark tells FillNodeWidths that the table was not measured with this font.
  node.widths[0] = kUnmeasuredMark16;
  node.widths[1] = kUnmeasuredMark17;
}

// The display unit whose width stands for code c in a font of that base.
char16_t WidthUnitOf(int c, int fontBase) {
  if (c > kLastTableCode) return static_cast<char16_t>(c);
  switch (fontBase) {
    case kFontBaseUnicode: {
      UnicodeRow row = UnicodeRowOf(static_cast<uint8_t>(c));
      // A code shown as two units is measured by its second.
      return row.second ? row.second : row.first;
    }
    case kFontBaseLatin:
      return static_cast<char16_t>(c);
    default:
      return OneByteOf(static_cast<uint8_t>(c));
  }
}

void FillNodeWidths(ArticleView* view, StyleFont& node, bool isNew) {
  // Set before the early return, since a table already measured must still become the current one.
  view->widthTable = node.widths.data();
  if (!isNew && node.widths[0] != kUnmeasuredMark16 && node.widths[1] != kUnmeasuredMark17) return;
  for (int c = kWidthTableFirst; c < kWidthTableFirst + kWidthTableSize; ++c) {
    // With points hidden, a code takes the width of its plain form. A measured table does not
    // follow a change of hidePoints until its marks are set again or its font is released.
    char16_t unit = WidthUnitOf(view->hidePoints ? PlainCode(static_cast<uint8_t>(c)) : c, view->font.fontBase);
    node.widths[c - kWidthTableFirst] = static_cast<uint16_t>(node.font->Extent(&unit, 1).width);
  }
  // Must come after the loop, which has just given the point codes widths like the others.
  for (int c = kFirstPointCode; c <= kLastPointCode; ++c) node.widths[c - kWidthTableFirst] = 0;
}

}  // namespace

// In 64 bits: a damaged stored size must not overflow; the result is held
// to the int range.
int StyleFontHeight(int size, uint8_t key) {
  int64_t scaled = size;
  // Large is tested before small and division truncates: size 15 gives 18 large and 11 small. Size
  // 0 takes a fixed height instead.
  if (key & kStyleLarge) scaled = size ? scaled * 5 / 4 : 20;
  else if (key & kStyleSmall) scaled = size ? scaled * 6 / 8 : 14;
  return static_cast<int>(std::clamp<int64_t>(scaled, INT32_MIN, INT32_MAX));
}

int StyleFontWeight(uint8_t key) { return (key & kStyleBold) ? kFontWeightBold : kFontWeightNormal; }

Colour StyleTextColour(uint8_t key) {
  if (key & kStyleSmall) return kNavy;
  if ((key & kStyleLarge) && (key & kStyleBold)) return kBlue;
  return kBlack;
}

const Font& UseStyleFont(ArticleView* view, uint8_t style) {
  uint8_t key = style & kStyleKeyMask;
  StyleFont& node = view->fontCache[key];
  bool isNew = !node.font;
  if (isNew) MakeNodeFont(view, key, node);
  FillNodeWidths(view, node, isNew);
  return *node.font;
}

void RemakeStyleFonts(ArticleView* view) {
  // view->widthTable is not touched, so the table it points at carries the marks until
  // UseStyleFont runs.
  for (auto& [key, node] : view->fontCache) MakeNodeFont(view, key, node);
}

void ReleaseStyleFonts(ArticleView* view) {
  for (auto& [key, node] : view->fontCache) node.font.reset();
}

}  // namespace dovrel
