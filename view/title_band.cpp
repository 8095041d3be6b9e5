// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/title_band.h"

#include <algorithm>
#include <cstring>

#include "view/draw_run.h"
#include "view/highlight.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

// Finds the heading records that open a lesson, and paints the headings the page has placed as a
// framed band over the view. PaintTitleBand sizes the band, picks the foot or the top of the view,
// then draws frames from the outside in. DrawFrame shrinks the rectangle it is given, so the order
// of its calls sets the order of the rings, and what remains is the ground for the text.
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kYellow = MakeColour(255, 255, 0);

HeadingDescriptor HeadingAt(const uint8_t* record) {
  // The style is byte 0 and the text starts at byte 2, running to its zero byte.
  const uint8_t* text = record + 2;
  return HeadingDescriptor{static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(text))), 0, record[0],
                           text};
}

void DrawHeading(ArticleView* view, const Font& font, const PlacedHeading& heading, int innerLeft, int innerWidth,
                 int y, int rowHeight) {
  int x = innerLeft + (innerWidth - heading.width) / 2;
  const uint8_t* text = view->text + heading.start;
  int length = heading.count;
  // PlainRun also changes the length, so this must come before the draw. The x above rests on the
  // placed width.
  if (view->hidePoints && (heading.style & kStyleRightToLeft)) text = PlainRun(text, &length);
  DrawRun(view->surface, font, kRed, text, length, x, y, heading.width, rowHeight, RunFontBase(view, heading.style),
          view->reverse);
}

}  // namespace

void FindHeadings(const uint8_t* text, HeadingDescriptor* first, HeadingDescriptor* second) {
  *first = HeadingDescriptor{};
  *second = HeadingDescriptor{};
  if (!text || !text[0]) return;
  const uint8_t* record = text;
  if (record[0] == kFirstHeadingStyle || record[0] == kFirstHeadingStyleRtl) {
    *first = HeadingAt(record);
    // Steps over the closing zero: with 5 bytes of text the next record starts 8 bytes after this
    // one. Without a first heading, record stays at the start, so a second heading may open the
    // text.
    record = first->text + first->length + 1;
  }
  if (record[0] == kSecondHeadingStyle || record[0] == kSecondHeadingStyleRtl) *second = HeadingAt(record);
}

void DrawFrame(Surface* surface, PixelRect* rect, Colour colour, int rings) {
  for (int i = 0; i < rings; ++i) {
    DrawRectangle(surface, *rect, colour, kWhite);
    *rect = PixelRect{rect->left + 1, rect->top + 1, rect->right - 1, rect->bottom - 1};
  }
}

void PaintTitleBand(ArticleView* view) {
  const TextPage* page = LaidOutPage(view);
  if (!page) return;
  const PlacedHeading* headings = page->headings;
  if (!headings[0].length && !headings[1].length) return;
  Surface* surface = view->surface;
  const Font& font = UseStyleFont(view, kTitleBandStyle);
  int rowHeight = page->headingRowHeight;
  int rows = (headings[0].length && headings[1].length) ? 2 : 1;
  int widest = std::max(headings[0].width, headings[1].width);
  // A widest heading of 100 with rows 20 high gives 148, cut to the view's width if that is less.
  int bandWidth = std::min(widest + 2 * rowHeight + 8, static_cast<int>(view->width));
  int bandLeft = view->left + (view->width - bandWidth) / 2;
  // The 10 pixels are the five rings drawn below, at top and bottom: two rows of 20 make a band of
  // 50 and leave 40 inside.
  int bandHeight = rows * rowHeight + 10;
  PixelRect band{bandLeft, view->top + view->height - bandHeight - 2, bandLeft + bandWidth,
                 view->top + view->height - 2};
  // Over the hit's line the band goes to the top, where it hides no hit.
  int hitTop = 0, hitBottom = 0;
  // The band moves only when it overlaps the hit and the hit starts below the place at the top;
  // otherwise it stays at the foot.
  if (HighlightRows(view, &hitTop, &hitBottom) && hitBottom > band.top && hitTop < band.bottom &&
      hitTop >= view->top + 2 + bandHeight) {
    band.top = view->top + 2;
    band.bottom = band.top + bandHeight;
  }
  DrawFrame(surface, &band, kRed, 2);
  DrawFrame(surface, &band, kWhite, 1);
  DrawFrame(surface, &band, kBlue, 2);
  FillRect(surface, band, kYellow);
  int y = band.top;
  for (const PlacedHeading& h : page->headings) {
    // A heading without bytes takes no row, so a lone second heading starts at the top of the
    // band.
    if (!h.count) continue;
    DrawHeading(view, font, h, band.left, band.right - band.left, y, rowHeight);
    y += rowHeight;
  }
}

}  // namespace dovrel
