// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/surface.h"
#include "state/app_state.h"
#include "view/layout_result.h"
#include "view/lesson_text.h"
#include "view/page.h"
#include "view/page_frame.h"

// The one text view of the main window: a lesson text laid out into lines,
// the scroll position in rows, the search highlight and a font per style key.

constexpr uint8_t kStyleKeyMask = 0x1F;
constexpr uint8_t kStyleSmall = 0x02;
constexpr uint8_t kStyleLarge = 0x04;
constexpr uint8_t kStyleBold = 0x08;
constexpr uint8_t kStyleRightToLeft = 0x10;
constexpr uint8_t kStylePlacementMask = 0x60;
constexpr uint8_t kPlaceRight = 0x20;
constexpr uint8_t kPlaceCentre = 0x40;
constexpr uint8_t kStyleGap = 0x80;
constexpr uint8_t kSeparatorMask = 0x07;

constexpr bool IsSeparatorStyle(uint8_t style) { return (style & kSeparatorMask) == kSeparatorMask; }

// The painters' answer without a view, text or line table.
constexpr int kViewMissing = -1;

constexpr int kWidthTableFirst = 16;
constexpr int kWidthTableSize = 112;  // codes 16..127
// A new font's table carries these until it is measured.
constexpr uint16_t kUnmeasuredMark16 = 0xFFFF;
constexpr uint16_t kUnmeasuredMark17 = 0xBAAD;

struct ViewLine {
  uint16_t textOffset;
  uint16_t count;        // characters of the line's own text; 0 for a separator
  uint16_t x;            // left edge of the line's own text, or of the rule
  uint16_t columnWidth;  // first-word column, on a paragraph's first line only
  uint16_t width;
  uint16_t height;
  uint8_t style;         // 0 closes the table
  uint8_t unused[3];
};
static_assert(sizeof(ViewLine) == 16);

struct ReadingMap;

struct StyleFont {
  StyleFont* next;
  Font* font;  // owned; none after the fonts were released
  uint8_t key;
  uint16_t widths[kWidthTableSize];
};

// Rows a line takes: 2 with the gap bit.
inline int RowsOf(const ViewLine& line) { return (line.style & kStyleGap) ? 2 : 1; }

struct ArticleView {
  ViewLine* lines;  // lineCapacity + 1 records, closed by an all-zero one
  Surface* surface;  // not owned
  const uint8_t* text;  // the bytes of `lesson`, for its readers
  LessonText lesson;
  int32_t paintedRows;
  FontDescription font;
  StyleFont* fontCache;  // newest first
  uint16_t* widthTable;  // of the style font used last
  // The text column, placed in `area` by `frame` at each layout.
  int32_t left, top, width, height;
  PixelRect area;
  PageFrame frame;
  uint16_t topRow;
  uint16_t rowCount;
  uint16_t lineCount;
  uint16_t lineCapacity;
  uint16_t lastTopRow;
  uint16_t highlightStart;
  uint16_t highlightEnd;
  // Right-to-left runs drawn as one string go in reading order, brackets
  // mirrored (the reader's Reverse option).
  bool reverse;
  // Right-to-left text drawn and measured as its letters alone.
  bool hidePoints;
  // Stands in for a cache node that could not be allocated, so that the view
  // always has a font; every time it does, fontNodeFailures counts one.
  StyleFont spareFont;
  bool spareInUse;
  uint32_t fontNodeFailures;
  // The selection, as characters [start, end) of the reading map's text,
  // and the letter (or word, or paragraph) it was started on; drawn in the
  // selection colours. The map is made on first use and goes with the text.
  uint32_t selectionStart, selectionEnd;
  uint32_t anchorStart, anchorEnd;
  Colour selectionText, selectionBackground;
  ReadingMap* readingMap;
  TextPage page;  // the rows as the last layout placed them
};

// None without a surface or without memory. `rect` may be none.
ArticleView* CreateArticleView(Surface* surface, const PixelRect* rect, const FontDescription& font,
                               int lineCapacity);
void DestroyArticleView(ArticleView* view);
// The area's size; the column and the lines follow.
LayoutResult SetViewSize(ArticleView* view, int width, int height);
// Margins, column and line spacing; the text laid out again (the top row
// is left to the caller); the result of the layout.
LayoutResult SetViewFrame(ArticleView* view, const PageFrame& frame);
// `font` none releases every font and returns 0.
int SetViewFont(ArticleView* view, const FontDescription* font);
// The next paint draws with the Reverse option on or off.
void SetViewReverse(ArticleView* view, bool on);
// Points hidden or shown: the widths measured again and the text laid out
// again (the top row is left to the caller); the result of the layout.
LayoutResult SetViewHidePoints(ArticleView* view, bool on);
