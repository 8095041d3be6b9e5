// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/surface.h"
#include "state/app_state.h"
#include "view/layout_result.h"
#include "view/lesson_text.h"
#include "view/page.h"
#include "view/page_frame.h"
#include "view/painted.h"
#include "view/reading_text.h"

namespace dovrel {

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
  uint8_t style;
};

// One style key's font and the widths it measures; the font is none after
// the fonts were released.
struct StyleFont {
  std::unique_ptr<Font> font;
  std::array<uint16_t, kWidthTableSize> widths{};
};

// Rows a line takes: 2 with the gap bit.
inline int RowsOf(const ViewLine& line) { return (line.style & kStyleGap) ? 2 : 1; }

struct ArticleView {
  std::vector<ViewLine> lines;
  Surface* surface = nullptr;  // not owned
  const uint8_t* text = nullptr;  // the bytes of `lesson`, for its readers
  LessonText lesson;
  int32_t paintedRows = 0;
  FontDescription font{};
  std::map<uint8_t, StyleFont> fontCache;  // by style key
  const uint16_t* widthTable = nullptr;  // of the style font used last
  // The text column, placed in `area` by `frame` at each layout.
  int32_t left = 0, top = 0, width = 0, height = 0;
  PixelRect area{};
  PageFrame frame{};
  uint16_t topRow = 0;
  uint16_t rowCount = 0;
  uint16_t lastTopRow = 0;
  uint16_t highlightStart = 0;
  uint16_t highlightEnd = 0;
  // Right-to-left runs drawn as one string go in reading order, brackets
  // mirrored (the reader's Reverse option).
  bool reverse = false;
  // Right-to-left text drawn and measured as its letters alone.
  bool hidePoints = false;
  // The selection, as characters [start, end) of the reading map's text,
  // and the letter (or word, or paragraph) it was started on; drawn in the
  // selection colours. The map is made on first use and goes with the text.
  uint32_t selectionStart = 0, selectionEnd = 0;
  uint32_t anchorStart = 0, anchorEnd = 0;
  Colour selectionText = MakeColour(255, 255, 255);
  Colour selectionBackground = MakeColour(48, 140, 198);
  std::unique_ptr<ReadingMap> readingMap;
  TextPage page;  // the rows as the last layout placed them
};

// None without a surface. `rect` may be none; room for `lineCapacity` lines
// is made at once.
ArticleViewOwner CreateArticleView(Surface* surface, const PixelRect* rect, const FontDescription& font,
                                   int lineCapacity);
// The area's size; the column and the lines follow.
LayoutResult SetViewSize(ArticleView* view, int width, int height);
// Margins, column and line spacing; the text laid out again (the top row
// is left to the caller); the result of the layout.
LayoutResult SetViewFrame(ArticleView* view, const PageFrame& frame);
// The fonts made anew for `font`, the text laid out again and painted; `font`
// none releases every font. The result of the layout.
LayoutResult SetViewFont(ArticleView* view, const FontDescription* font);
// The next paint draws with the Reverse option on or off.
void SetViewReverse(ArticleView* view, bool on);
// Points hidden or shown: the widths measured again and the text laid out
// again (the top row is left to the caller); the result of the layout.
LayoutResult SetViewHidePoints(ArticleView* view, bool on);

}  // namespace dovrel
