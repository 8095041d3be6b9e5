// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/style_font.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "textcode/code_tables.h"
#include "textcode/display_text.h"
#include "view/view_heap.h"

namespace {

constexpr Colour kNavy = MakeColour(0, 0, 128);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);

void MakeNodeFont(ArticleView* view, StyleFont* node) {
  FontRequest request{StyleFontHeight(view->font.size, node->key), StyleFontWeight(node->key), false, view->font.faceName,
                view->font.fontBase};
  node->font = MakeFont(view->surface, std::move(request)).release();
  node->widths[0] = kUnmeasuredMark16;
  node->widths[1] = kUnmeasuredMark17;
}

StyleFont* FindLiveNode(ArticleView* view, uint8_t key) {
  for (StyleFont* node = view->fontCache; node; node = node->next)
    if (node->key == key && node->font) return node;
  if (view->spareInUse && view->spareFont.key == key && view->spareFont.font) return &view->spareFont;
  return nullptr;
}

// The spare node takes the key when a cache node cannot be had, so the text
// still gets its own face and size.
StyleFont* UseSpareNode(ArticleView* view, uint8_t key) {
  StyleFont* spare = &view->spareFont;
  delete spare->font;
  spare->key = key;
  MakeNodeFont(view, spare);
  view->spareInUse = true;
  ++view->fontNodeFailures;
  return spare;
}

StyleFont* AddNode(ArticleView* view, uint8_t key) {
  auto* node = static_cast<StyleFont*>(ViewAllocate(sizeof(StyleFont)));
  if (!node) return UseSpareNode(view, key);
  node->key = key;
  MakeNodeFont(view, node);
  node->next = view->fontCache;
  view->fontCache = node;
  return node;
}

// The display unit whose width stands for code c in a font of that base.
char16_t WidthUnitOf(int c, int fontBase) {
  if (c > kLastTableCode) return static_cast<char16_t>(c);
  switch (fontBase) {
    case kFontBaseUnicode: {
      UnicodeRow row = UnicodeRowOf(static_cast<uint8_t>(c));
      return row.second ? row.second : row.first;
    }
    case kFontBaseLatin:
      return static_cast<char16_t>(c);
    default:
      return OneByteOf(static_cast<uint8_t>(c));
  }
}

void FillNodeWidths(ArticleView* view, StyleFont* node, bool isNew) {
  view->widthTable = node->widths;
  if (!isNew && node->widths[0] != kUnmeasuredMark16 && node->widths[1] != kUnmeasuredMark17) return;
  for (int c = kWidthTableFirst; c < kWidthTableFirst + kWidthTableSize; ++c) {
    char16_t unit = WidthUnitOf(view->hidePoints ? PlainCode(static_cast<uint8_t>(c)) : c, view->font.fontBase);
    node->widths[c - kWidthTableFirst] = static_cast<uint16_t>(node->font->Extent(&unit, 1).width);
  }
  for (int c = kFirstPointCode; c <= kLastPointCode; ++c) node->widths[c - kWidthTableFirst] = 0;
}

}  // namespace

// In 64 bits: a damaged stored size must not overflow; the result is held
// to the int range.
int StyleFontHeight(int size, uint8_t key) {
  int64_t scaled = size;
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
  StyleFont* node = FindLiveNode(view, key);
  bool isNew = !node;
  if (isNew) node = AddNode(view, key);
  FillNodeWidths(view, node, isNew);
  return *node->font;
}

void RemakeStyleFonts(ArticleView* view) {
  for (StyleFont* node = view->fontCache; node; node = node->next) {
    delete node->font;
    MakeNodeFont(view, node);
  }
  if (view->spareInUse) {
    delete view->spareFont.font;
    MakeNodeFont(view, &view->spareFont);
  }
}

void ReleaseStyleFonts(ArticleView* view) {
  for (StyleFont* node = view->fontCache; node; node = node->next) {
    delete node->font;
    node->font = nullptr;
  }
  delete view->spareFont.font;
  view->spareFont.font = nullptr;
}

void FreeFontCache(ArticleView* view) {
  ReleaseStyleFonts(view);
  while (StyleFont* node = view->fontCache) {
    view->fontCache = node->next;
    ViewRelease(node);
  }
  view->spareInUse = false;
  view->widthTable = nullptr;
}
