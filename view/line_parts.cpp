// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/line_parts.h"

#include <cstring>

#include "textcode/display_text.h"
#include "view/measure.h"
#include "view/scroll.h"

namespace dovrel {

namespace {
// Works out which bytes of the lesson the parts of a laid-out line cover, and where they stand in
// pixels. The span functions find a first line's column word by scanning for blanks and the
// closing 0 byte; the placing functions measure that word against the column's width and return
// runs. Left to right, the line's offset points at the word and the line's own text follows it;
// right to left, the offset points at the own text and the word comes last. FindFirstVisible works
// from rows instead and may change the view's top row.
constexpr uint8_t kBlank = 0x20;
}

TextSpan RightToLeftColumnWord(const uint8_t* text, const ViewLine& line) {
  // The count covers only the line's own text. With offset 10, count 5 and blanks at 15 and 16,
  // the word starts at 17 and runs to the record's 0 byte.
  uint16_t start = line.textOffset + line.count;
  while (text[start] == kBlank) ++start;
  return TextSpan{start, static_cast<int>(std::strlen(reinterpret_cast<const char*>(text + start)))};
}

TextSpan LeftToRightColumnWord(const uint8_t* text, const ViewLine& line) {
  int length = 0;
  while (text[line.textOffset + length] && text[line.textOffset + length] != kBlank) ++length;
  return TextSpan{line.textOffset, length};
}

uint16_t OwnTextAfterWord(const uint8_t* text, TextSpan word) {
  uint16_t own = word.start + word.length;
  while (text[own] == kBlank) ++own;
  return own;
}

int LineEnd(const uint8_t* text, const ViewLine& line) {
  if (line.columnWidth == 0) return line.textOffset + line.count;
  if (line.style & kStyleRightToLeft) {
    TextSpan word = RightToLeftColumnWord(text, line);
    return word.start + word.length;
  }
  // The count starts after the word: a word of 2 at offset 40 and one blank put the own text at
  // 43, so a count of 20 ends at 63.
  return OwnTextAfterWord(text, LeftToRightColumnWord(text, line)) + line.count;
}

VisibleStart FindFirstVisible(ArticleView* view) {
  view->topRow = static_cast<uint16_t>(TopRowInside(view->topRow, ViewRowRange(*view)));
  RowStart start = EntryAtRow(ViewLineRows{view->lines}, view->topRow);
  const ViewLine* lines = view->lines.data();
  // On a gap row the entry is already the next line, so the gap's height comes from the line
  // before it.
  int above = start.rowsAbove > 0 ? start.rowsAbove * lines[start.entry - 1].height : 0;
  return VisibleStart{lines + start.entry, lines + view->lines.size(), view->top + above, view->height - above};
}

PlacedRun PlaceRightToLeftColumnWord(const ArticleView* view, const ViewLine& line) {
  TextSpan word = RightToLeftColumnWord(view->text, line);
  const uint8_t* text = view->text;
  int width = 0;
  int first = word.start + word.length;  // the kept part runs from here to the end
  // Points stand before their letter in stored order and add no width, so
  // the last letter kept brings its points along.
  while (first > word.start) {
    int w = TableWidth(view->widthTable, text + first - 1, 1);
    // Walks back from the end of the stored text. In a column of 16, widths 8 and 7 fit as 15; a
    // further 6 would make 21 and ends the walk.
    if (width + w > line.columnWidth) break;
    width += w;
    --first;
  }
  int count = word.start + word.length - first;
  return PlacedRun{static_cast<uint16_t>(first), count, line.x + line.width + line.columnWidth - width, width};
}

PlacedRun PlaceLeftToRightColumnWord(const ArticleView* view, const Font& font, const ViewLine& line) {
  TextSpan word = LeftToRightColumnWord(view->text, line);
  int width = line.columnWidth;
  int count = word.length;
  // Width and count go in as limits and come back as what fits.
  MeasureRun(font, view->text + word.start, &width, &count, kFontBaseLatin, view->reverse);
  return PlacedRun{word.start, count, line.x - line.columnWidth, width};
}

LineRuns PlaceLineRuns(const ArticleView* view, const Font& font, const ViewLine& line) {
  LineRuns placed{};
  uint16_t own = line.textOffset;
  if (line.columnWidth > 0 && (line.style & kStyleRightToLeft)) {
    placed.runs[placed.count++] = PlaceRightToLeftColumnWord(view, line);
  } else if (line.columnWidth > 0) {
    placed.runs[placed.count++] = PlaceLeftToRightColumnWord(view, font, line);
    // Only here does the own text start away from the line's offset; right to left the offset
    // already points at it.
    own = OwnTextAfterWord(view->text, LeftToRightColumnWord(view->text, line));
  }
  placed.runs[placed.count++] = PlacedRun{own, line.count, line.x, line.width};
  return placed;
}

int RunWidth(const ArticleView* view, const Font& font, const uint8_t* text, int count, uint8_t style) {
  if (style & kStyleRightToLeft) return TableWidth(view->widthTable, text, count);
  int width = INT16_MAX;
  MeasureRun(font, text, &width, &count, kFontBaseLatin, view->reverse);
  return width;
}

}  // namespace dovrel
