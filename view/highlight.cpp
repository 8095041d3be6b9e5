#include "view/highlight.h"

#include "textcode/display_text.h"
#include "view/draw_run.h"
#include "view/line_parts.h"
#include "view/measure.h"
#include "view/style_font.h"

namespace {

constexpr Colour kYellow = MakeColour(255, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);

void DrawHighlightedRun(ArticleView* view, const uint8_t* text, int count, int x, int y, int width,
                        const ViewLine& line) {
  Surface* surface = view->surface;
  if (Brush* yellow = CreateSolidBrush(kYellow)) {
    FillRect(surface, PixelRect{x, y - 1, x + width, y + line.height + 1}, yellow);
    DeleteBrush(yellow);
  }
  Colour oldText = SetTextColour(surface, kBlue);
  Colour oldBackground = SetBackgroundColour(surface, kYellow);
  DrawTextRun(view, text, count, x, y, width, line.height, line.style);
  SetTextColour(surface, oldText);
  SetBackgroundColour(surface, oldBackground);
}

// Widths as the layout measured the line: by the width table for right to
// left, by the platform at base 97 for any other line.
int SpanWidth(ArticleView* view, const uint8_t* text, int count, const ViewLine& line) {
  if (line.style & kStyleRightToLeft) return TableWidth(view->widthTable, text, count);
  int width = INT16_MAX;
  MeasureRun(view->surface, text, &width, &count, kFontBaseLatin, view->reverse);
  return width;
}

void HighlightLine(ArticleView* view, const ViewLine& line, int y) {
  const uint8_t* text = view->text;
  if (line.columnWidth > 0 && (line.style & kStyleRightToLeft)) {
    PlacedRun word = PlaceRightToLeftColumnWord(view, line);
    DrawHighlightSpan(view, text, word.start, word.count, word.x, y, line);
    DrawHighlightSpan(view, text, line.textOffset, line.count, line.x, y, line);
  } else if (line.columnWidth > 0) {
    PlacedRun word = PlaceLeftToRightColumnWord(view, line);
    DrawHighlightSpan(view, text, word.start, word.count, word.x, y, line);
    DrawHighlightSpan(view, text, OwnTextAfterWord(text, LeftToRightColumnWord(text, line)), line.count, line.x, y,
                      line);
  } else {
    DrawHighlightSpan(view, text, line.textOffset, line.count, line.x, y, line);
  }
}

bool Highlighted(const ArticleView& view, const ViewLine& line) {
  return !IsSeparatorStyle(line.style) && line.textOffset <= view.highlightEnd &&
         view.highlightStart <= LineEnd(view.text, line);
}

}  // namespace

void DrawHighlightSpan(ArticleView* view, const uint8_t* text, int start, int count, int x, int y,
                       const ViewLine& line) {
  int skip = view->highlightStart - start;
  if (skip >= 0) {
    if (count < skip) {
      count = 0;
    } else {
      x += SpanWidth(view, text + start, skip, line);
      start += skip;
      count -= skip;
    }
  }
  if (count > view->highlightEnd - start) count = view->highlightEnd - start;
  if (count <= 0) return;
  int width = SpanWidth(view, text + start, count, line);
  DrawHighlightedRun(view, text + start, count, x, y, width, line);
}

int PaintSearchHighlight(ArticleView* view) {
  if (!view || !view->text || !view->lines) return kViewMissing;
  VisibleStart start = FindFirstVisible(view);
  const ViewLine* line = start.line;
  uint8_t current = (line->style && !IsSeparatorStyle(line->style)) ? line->style : 1;
  Font* previous = SelectStyleFont(view, current);
  int y = start.y;
  int room = start.room;
  for (; line->style && line->height <= room; ++line) {
    if (Highlighted(*view, *line)) {
      if ((line->style ^ current) & kStyleKeyMask) {
        SelectStyleFont(view, line->style);
        current = line->style;
      }
      HighlightLine(view, *line, y);
    }
    int rows = RowsOf(*line);
    y += rows * line->height;
    room -= rows * line->height;
  }
  SelectFont(view->surface, previous);
  return 0;
}

bool HighlightRows(ArticleView* view, int* top, int* bottom) {
  if (!view || !view->text || !view->lines || !(view->highlightStart || view->highlightEnd)) return false;
  VisibleStart start = FindFirstVisible(view);
  bool found = false;
  int y = start.y;
  int room = start.room;
  for (const ViewLine* line = start.line; line->style && line->height <= room; ++line) {
    if (Highlighted(*view, *line)) {
      if (!found) *top = y - 1;
      *bottom = y + line->height + 1;
      found = true;
    }
    int rows = RowsOf(*line);
    y += rows * line->height;
    room -= rows * line->height;
  }
  return found;
}
