// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/layout.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "textcode/code_tables.h"
#include "textcode/display_text.h"
#include "view/measure.h"
#include "view/page_frame.h"
#include "view/scroll.h"
#include "view/selection.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

// The table's counts are 16 bits.
constexpr size_t kMostLines = UINT16_MAX;
constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kHyphen = 0x2D;
constexpr uint8_t kSeparatorSplit = 160;

// State carried from record to record in one layout. The initial style 1 matches the body font
// LayOut passes in, so a first paragraph of that style needs no font change. gaps counts the lines
// that take a second row.
struct LayoutRun {
  ArticleView* view;
  const uint8_t* text;
  const Font* font;  // of the paragraph's style
  uint16_t indent = 0;
  uint8_t style = 1;
  int rowHeight = 0;
  int columnWidth = 0;
  int gaps = 0;
  std::vector<uint8_t> work{};  // reversed copy of a right-to-left paragraph
};

// For right-to-left text, work points into LayoutRun's buffer and holds until the next
// ReversedCopy.
struct Paragraph {
  const uint8_t* work;  // reading order: the stored text, or its reversed copy
  uint16_t offset;      // of the stored text in the lesson
  int length;
  uint8_t style;
  bool rightToLeft;
};

uint8_t WithoutGap(uint8_t style) { return style & ~kStyleGap; }

// A record is a style byte, a second byte, then text up to a zero. Refused are a lesson without
// records and one whose first record is a paragraph with no text; a separator needs none.
bool Refused(const uint8_t* text) { return text[0] == 0 || (!IsSeparatorStyle(text[0]) && text[2] == 0); }

bool HasRoom(const LayoutRun& run) { return run.view->lines.size() < kMostLines; }

// The new line starts zeroed, and AddSeparator relies on that for count and columnWidth. The
// reference holds until the next line is added.
ViewLine& NextLine(LayoutRun& run) { return run.view->lines.emplace_back(); }

// count goes in as the most characters to take and comes back as those that fit. Right-to-left
// text is measured by the current width table, so the paragraph's style font must be the one used
// last.
int Measure(LayoutRun& run, const Paragraph& p, int start, int* count, int maxWidth) {
  int width = std::max(0, maxWidth);
  if (p.rightToLeft)
    MeasureByTable(run.view->widthTable, p.work + start, &width, count);
  else
    MeasureRun(*run.font, p.work + start, &width, count, kFontBaseLatin, run.view->reverse);
  return width;
}

// Where a line that would end inside a word breaks instead: after the last
// hyphen or before the last blank, never before the second character.
int BreakCount(const Paragraph& p, int own, int count) {
  // For "ab cd-ef" with 7 characters fitting, the hyphen at 5 gives 6, "ab cd-"; with 5 fitting,
  // the blank at 2 gives 2, "ab". A word with no break point is cut where the width ends.
  int end = own + count;
  if (end >= p.length || p.work[end] == kBlank) return count;
  for (int i = end - 1; i > own; --i) {
    if (p.work[i] == kHyphen) return i - own + 1;
    if (p.work[i] == kBlank) return i - own;
  }
  return count;
}

bool OnlyBlanksFrom(const Paragraph& p, int pos) {
  while (pos < p.length && p.work[pos] == kBlank) ++pos;
  return pos == p.length;
}

// Blanks at a break belong to neither line; a paragraph's last line keeps
// the blanks it ends with, as stored.
int WithoutTrailingBlanks(const Paragraph& p, int own, int count) {
  if (OnlyBlanksFrom(p, own + count)) return count;
  while (count > 1 && p.work[own + count - 1] == kBlank) --count;
  // At least one character is kept, so the trimming cannot bring a line back to nothing.
  return count;
}

// Not one character fits: the line takes one anyway, with its points, so
// that a narrow view or a huge font still moves through the text.
int ForcedCount(const Paragraph& p, int own) {
  // work is in reading order, where a letter's points follow it; stopping between them would put
  // points at the start of the next line.
  int count = 1;
  while (own + count < p.length && IsPointCode(p.work[own + count])) ++count;
  return count;
}

int PlaceX(const LayoutRun& run, uint8_t style, int advance, int width) {
  const ArticleView* view = run.view;
  int x;
  switch (style & kStylePlacementMask) {
    case kPlaceRight:
      x = view->left + view->width - advance - width;
      break;
    case kPlaceCentre:
      // With left 10, width 300, an indent and advance of 20 and a text width of 100, x is 10 + 20
      // + 180 / 2 = 120.
      x = view->left + run.indent + (view->width - advance - width) / 2;
      break;
    default:
      x = view->left + advance;
  }
  // Text wider than its space starts at the column's left edge instead of before it.
  return std::max(x, static_cast<int>(view->left));
}


// Each pass writes one line and moves pos past what it took, until only blanks remain or the table
// is full. A paragraph of blanks alone therefore adds no line and no gap.
LayoutResult CutParagraph(LayoutRun& run, const Paragraph& p) {
  ArticleView* view = run.view;
  int pos = 0;
  for (;;) {
    while (pos < p.length && p.work[pos] == kBlank) ++pos;
    if (pos == p.length) return LayoutResult::kDone;
    if (!HasRoom(run)) return LayoutResult::kTooLong;
    int available = view->width - run.indent;
    int own = pos;
    // On the first line the opening word and the blanks after it belong to the first-word column;
    // own marks where the line's own text starts, and only that text is measured.
    if (run.columnWidth > 0) {
      while (own < p.length && p.work[own] != kBlank) ++own;
      while (own < p.length && p.work[own] == kBlank) ++own;
      available = std::max(0, available - run.columnWidth);
    }
    int fit = p.length - own;
    int width = Measure(run, p, own, &fit, available);
    int count = BreakCount(p, own, fit);
    // Without this a width too small for one character would leave pos in place and the loop would
    // not end.
    if (count == 0 && own < p.length) count = ForcedCount(p, own);
    count = WithoutTrailingBlanks(p, own, count);
    if (count != fit) {
      int measured = count;
      // Breaking or trimming changed the count, so the width is taken again for exactly those
      // characters, with a limit wide enough not to cut them.
      width = Measure(run, p, own, &measured, INT16_MAX);
    }
    ViewLine& line = NextLine(run);
    // Reading positions count from the end of the stored right-to-left text. With offset 100 and
    // length 50, a first line of 20 starts at 130, and a second with own 21 and count 29 starts at
    // 100. In other text the first line's offset includes the column word.
    line.textOffset = static_cast<uint16_t>(p.rightToLeft ? p.offset + p.length - own - count
                                                          : p.offset + (run.columnWidth > 0 ? pos : own));
    line.count = static_cast<uint16_t>(count);
    line.columnWidth = static_cast<uint16_t>(run.columnWidth);
    line.width = static_cast<uint16_t>(width);
    line.height = static_cast<uint16_t>(run.rowHeight);
    int advance = run.indent + run.columnWidth;
    line.x = static_cast<uint16_t>(PlaceX(run, p.style, advance, width));
    // Later lines align under the first line's own text, so the column's width moves into the
    // indent once and is then cleared. A continuing record also starts from this indent.
    run.indent = static_cast<uint16_t>(advance);
    run.columnWidth = 0;
    pos = own + count;
    bool last = OnlyBlanksFrom(p, pos);
    // Just the paragraph's last line keeps the gap bit, or every line of it would take two rows.
    line.style = last ? p.style : WithoutGap(p.style);
    if (last && (p.style & kStyleGap)) ++run.gaps;
  }
}

// A second byte of 0 draws no rule and adds no line. The line takes the row height of the
// paragraph style before it, as separators do not change the font.
LayoutResult AddSeparator(LayoutRun& run, uint8_t style, uint8_t second, uint16_t textOffset) {
  if (second == 0) return LayoutResult::kDone;
  if (!HasRoom(run)) return LayoutResult::kTooLong;
  ArticleView* view = run.view;
  // Up to 160 the byte is a width in pixels; above that, each step is 2 percent of the column.
  // With a column of 400, 185 gives 25 * 400 * 2 / 100 = 200. Large values pass 100 percent and
  // are capped below.
  int rule = second <= kSeparatorSplit ? second : (second - kSeparatorSplit) * view->width * 2 / 100;
  rule = std::min(rule, static_cast<int>(view->width));
  int x = view->left;
  if ((style & kStylePlacementMask) == kPlaceRight) x = view->left + view->width - rule;
  if ((style & kStylePlacementMask) == kPlaceCentre) x = view->left + (view->width - rule) / 2;
  ViewLine& line = NextLine(run);
  line.textOffset = textOffset;
  line.x = static_cast<uint16_t>(x);
  line.width = static_cast<uint16_t>(rule);
  line.height = static_cast<uint16_t>(run.rowHeight);
  line.style = style;
  if (style & kStyleGap) ++run.gaps;
  return LayoutResult::kDone;
}

// Reversal puts the text in reading order, so line cutting runs forward for both directions. The
// buffer is reused by the next right-to-left paragraph.
const uint8_t* ReversedCopy(LayoutRun& run, const uint8_t* stored, int length) {
  run.work.assign(stored, stored + length);
  std::reverse(run.work.begin(), run.work.end());
  run.work.push_back(0);
  return run.work.data();
}

LayoutResult AddParagraph(LayoutRun& run, uint8_t style, int level, uint16_t offset, int length) {
  ArticleView* view = run.view;
  // Placement and gap bits lie outside the key, so paragraphs differing just in those share a font
  // and row height.
  if ((style ^ run.style) & kStyleKeyMask) {
    run.font = &UseStyleFont(view, style);
    run.rowHeight = SpacedRowHeight(run.font->Metrics().height, view->frame);
  }
  run.style = style;
  run.columnWidth = 0;
  if (level > 0) {
    // The top two bits of the second byte are the level and the low six the indent. At level 1
    // with a widest character of 20 the column is 2 * 20 / 2 = 20, at level 3 it is 40.
    run.indent &= 0x3F;
    run.columnWidth = (level + 1) * run.font->Metrics().maxCharWidth / 2;
  }
  Paragraph p{run.text + offset, offset, length, style, (style & kStyleRightToLeft) != 0};
  if (p.rightToLeft) p.work = ReversedCopy(run, p.work, length);
  // An indent as wide as the column would leave no room for text, so it is dropped.
  if (run.indent >= view->width) run.indent = 0;
  return CutParagraph(run, p);
}

// Walks the records up to a zero style byte. A full table stops the walk, and the lines made so
// far stay.
LayoutResult WalkRecords(LayoutRun& run) {
  const uint8_t* text = run.text;
  size_t pos = 0;
  uint8_t previousSecond = 0;
  while (text[pos]) {
    uint8_t style = text[pos];
    uint8_t second = text[pos + 1];
    size_t start = pos + 2;
    int length = static_cast<int>(std::strlen(reinterpret_cast<const char*>(text + start)));
    int level = 0;
    if (second >= 64 && text[start] == kBlank && !run.view->lines.empty()) {
      // A leading blank continues the paragraph before: its final indent is kept and shifted by
      // the difference of the low six bits. After second byte 69 with a column of 20 the indent is
      // 25; a continuing 72 makes it 25 + 8 - 5 = 28, with no new column.
      run.indent = static_cast<uint16_t>(run.indent + (second & 0x3F) - (previousSecond & 0x3F));
    } else {
      run.indent = second;
      level = second >> 6;
    }
    LayoutResult result = IsSeparatorStyle(style) ? AddSeparator(run, style, second, static_cast<uint16_t>(start))
                                         : AddParagraph(run, style, level, static_cast<uint16_t>(start), length);
    if (result != LayoutResult::kDone) return result;
    previousSecond = second;
    pos = start + length + 1;
  }
  return LayoutResult::kDone;
}

// Counts the rows of the lines laid out, also after the table filled up, so
// that the lines, counts and text always belong together.
void FinishLayout(LayoutRun& run) {
  ArticleView* view = run.view;
  std::vector<ViewLine>& lines = view->lines;
  int rows = static_cast<int>(lines.size()) + run.gaps;
  // The text must not end in an empty row, so the last line loses its gap and its row. Ten lines,
  // three with gaps including the last, make 10 + 3 - 1 = 12 rows, which agrees with the sum of
  // RowsOf.
  if (!lines.empty() && (lines.back().style & kStyleGap)) {
    lines.back().style = WithoutGap(lines.back().style);
    --rows;
  }
  view->rowCount = static_cast<uint16_t>(rows);
  ComputeLastTopRow(view);
}

// The mean advance of the letters and the blank in the body font.
int AverageCharacterWidth(const ArticleView* view, const Font& body) {
  if (!view->widthTable) return body.Metrics().maxCharWidth / 2;
  int sum = view->widthTable[kBlank - kWidthTableFirst];
  for (int c = kAlefCode; c <= kTavCode; ++c) sum += view->widthTable[c - kWidthTableFirst];
  // The divisor is the number of letter codes plus one for the blank.
  return sum / (kTavCode - kAlefCode + 2);
}

// The column follows the body font, so it is placed again at each layout.
void PlaceViewColumn(ArticleView* view, const Font& body) {
  PixelRect column =
      PlaceColumn(view->area, view->frame, body.Metrics().height, AverageCharacterWidth(view, body));
  // An empty result keeps the column the view already had.
  if (column.right <= column.left || column.bottom <= column.top) return;  // no area yet
  view->left = column.left;
  view->top = column.top;
  view->width = column.right - column.left;
  view->height = column.bottom - column.top;
}

// What every layout forgets: the highlight, the lines, the rows and the last
// top row.
void ClearLayout(ArticleView* view) {
  view->highlightStart = view->highlightEnd = 0;
  view->lines.clear();
  view->rowCount = 0;
  view->lastTopRow = 0;
}

// The order matters: the body font makes its width table current, the column is sized from that
// table, and lines are cut to the column. Rows are counted and the page built even when the walk
// stopped early, so the view stays consistent with the result returned.
LayoutResult LayOut(ArticleView* view) {
  const Font& body = UseStyleFont(view, 1);
  PlaceViewColumn(view, body);
  LayoutRun run{view, view->text, &body};
  run.rowHeight = SpacedRowHeight(body.Metrics().height, view->frame);
  LayoutResult result = WalkRecords(run);
  FinishLayout(run);
  BuildTextPage(view);
  return result;
}

}  // namespace

// Old lines are cleared even when there is no text to lay out.
LayoutResult LayOutViewAgain(ArticleView* view) {
  if (!view) return LayoutResult::kNoView;
  ClearLayout(view);
  return view->text ? LayOut(view) : LayoutResult::kNoText;
}

LayoutResult LoadViewText(ArticleView* view, LessonText text) {
  if (!view) return LayoutResult::kNoView;
  ClearLayout(view);
  ForgetReadingMap(view);
  if (!text) {
    view->lesson = LessonText();
    view->text = nullptr;
    return LayoutResult::kNoText;
  }
  if (Refused(text)) {
    // The lines of the current text were cleared above, so it is laid out again; the view keeps
    // showing it and the caller still learns of the refusal.
    if (view->text) LayOut(view);
    return LayoutResult::kRefused;
  }
  view->lesson = std::move(text);
  // The pointer must be taken from the view's own lesson after the move, as it refers to the bytes
  // held there.
  view->text = view->lesson;
  return LayOut(view);
}

}  // namespace dovrel
