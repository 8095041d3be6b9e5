// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/page.h"

#include <algorithm>
#include <array>

#include "view/article_view.h"
#include "view/draw_run.h"
#include "view/line_parts.h"
#include "view/measure.h"
#include "view/row_table.h"
#include "view/style_font.h"
#include "view/title_band.h"

namespace dovrel {

namespace {

// Turns the view's laid-out lines into the page that painting reads, and picks the rows of it that
// are on screen. BuildTextPage walks the lines with a running top; a line adds its runs, their
// edges and its row, then a gap row if its style has the gap bit. Rows refer to runs, and runs to
// edges, by index into vectors the whole page shares, so an index must be taken before the entries
// it refers to are added. RowsOnScreen measures no text: it works from the row tops and heights,
// the top row and the view's rectangle.
constexpr Colour kRuleColour = MakeColour(0, 0, 0);

uint32_t Index(size_t size) { return static_cast<uint32_t>(size); }

// Each byte's width in its style's font, measured once a page: right to
// left by the width table, left to right by the font, whose widths add up
// unit by unit, so that a byte's edge is the sum of the widths before it.
class ByteWidths {
 public:
  // Only the flags are cleared here; a style's 256 widths are filled when that style is first
  // asked for.
  ByteWidths() { known_.fill(false); }

  // The style's table of widths by byte, kUnmeasured where not yet known.
  int* Table(uint8_t style) {
    uint8_t key = style & kStyleKeyMask;
    if (!known_[key]) {
      widths_[key].fill(kUnmeasured);
      known_[key] = true;
    }
    return widths_[key].data();
  }
  static constexpr int kUnmeasured = -1;

 private:
  std::array<std::array<int, 256>, kStyleKeyMask + 1> widths_;
  std::array<bool, kStyleKeyMask + 1> known_;
};

int MeasureByte(const ArticleView* view, const Font& font, uint8_t style, const uint8_t* byte) {
  return (style & kStyleRightToLeft) ? TableWidth(view->widthTable, byte, 1) : RunWidth(view, font, byte, 1, style);
}

struct Builder {
  TextPage& page;
  ArticleView* view;
  ByteWidths widths{};
  const Font* font = nullptr;  // of the last line's style key
  int fontKey = -1;
};

const Font& LineFont(Builder& b, uint8_t style) {
  // Neighbouring lines with the same style key share one font lookup; a change of key replaces the
  // pointer.
  if (b.fontKey != (style & kStyleKeyMask)) {
    b.font = &UseStyleFont(b.view, style);
    b.fontKey = style & kStyleKeyMask;
  }
  return *b.font;
}

void AddEdges(Builder& b, const Font& font, const PlacedRun& run, uint8_t style) {
  std::vector<int>& edges = b.page.edges;
  size_t at = edges.size();
  edges.resize(at + run.count + 1);
  // Taken after the resize, which may move the storage.
  int* edge = edges.data() + at;
  const uint8_t* text = b.view->text + run.start;
  int* widths = b.widths.Table(style);
  int x = run.x;
  for (int i = 0; i < run.count; ++i) {
    edge[i] = x;
    int width = widths[text[i]];
    // A byte value is measured the first time it appears in a style and read from the table after
    // that.
    if (width == ByteWidths::kUnmeasured) width = widths[text[i]] = MeasureByte(b.view, font, style, text + i);
    x += width;
  }
  // The last edge comes from the width the layout measured for the run, not from the sum. A run at
  // 10 with byte widths 6 and 7 gets edges 10 and 16, then 10 plus its own width.
  edge[run.count] = run.x + run.width;
}

void AddRule(TextPage& page, const ViewLine& line) {
  // A count of 0 still calls for one edge, the right one, so that EdgesOf can take count + 1 for a
  // rule as for text.
  page.runs.push_back(PageRun{line.textOffset, 0, line.x, line.width, line.style, kRuleColour, Index(page.edges.size())});
  page.edges.push_back(line.x + line.width);
}

void AddTextRuns(Builder& b, const ViewLine& line) {
  const Font& font = LineFont(b, line.style);
  Colour colour = StyleTextColour(line.style & kStyleKeyMask);
  LineRuns placed = PlaceLineRuns(b.view, font, line);
  for (const PlacedRun& run : std::span(placed.runs, placed.count)) {
    // The edge index is read before AddEdges appends, so it points at this run's first edge.
    b.page.runs.push_back(PageRun{run.start, static_cast<uint16_t>(run.count), run.x, run.width, line.style, colour,
                                  Index(b.page.edges.size())});
    AddEdges(b, font, run, line.style);
  }
}

// The line's row at `top`, and its gap row after it; the top of the next.
int AddLine(Builder& b, const ViewLine& line, int top) {
  TextPage& page = b.page;
  bool rule = IsSeparatorStyle(line.style);
  PageRow row{top,
              line.height,
              rule ? RowKind::kRule : RowKind::kText,
              line.textOffset,
              static_cast<uint16_t>(rule ? line.textOffset : LineEnd(b.view->text, line)),
              Index(page.runs.size()),
              0};
  if (rule)
    AddRule(page, line);
  else
    AddTextRuns(b, line);
  // The row was made before its runs were added, so the growth since then is its run count: two
  // with a column word, one without.
  row.runCount = Index(page.runs.size()) - row.firstRun;
  page.rows.push_back(row);
  top += line.height;
  if (!(line.style & kStyleGap)) return top;
  // The gap is as tall as its line and has no runs: a line of height 20 at 40 puts its gap at 60
  // and the next line at 80. It begins and ends at the line's last offset, so it stands for no
  // text.
  page.rows.push_back(PageRow{top, line.height, RowKind::kGap, row.end, row.end, Index(page.runs.size()), 0});
  return top + line.height;
}

// In the band's font, each heading cut to the column's width.
void PlaceHeadings(TextPage& page, ArticleView* view) {
  HeadingDescriptor found[2];
  FindHeadings(view->text, &found[0], &found[1]);
  // Without headings the heading row height stays at the 0 set by BuildTextPage.
  if (!found[0].length && !found[1].length) return;
  const Font& font = UseStyleFont(view, kTitleBandStyle);
  page.headingRowHeight = font.Metrics().height;
  for (int i = 0; i < 2; ++i) {
    const HeadingDescriptor& h = found[i];
    if (!h.length) continue;
    int width = view->width;
    // Goes in as characters and comes back as display units, which CharactersInUnits turns back
    // into characters for the heading's count.
    int units = h.length;
    int base = RunFontBase(view, h.style);
    MeasureRun(font, h.text, &width, &units, base, view->reverse);
    page.headings[i] = PlacedHeading{static_cast<uint16_t>(h.text - view->text), h.length,
                                     CharactersInUnits(h.text, h.length, units, base), width, h.style};
  }
}

}  // namespace

void BuildTextPage(ArticleView* view) {
  TextPage& page = view->page;
  // Emptied before the text is tested, so a view without a text is left with no stale rows.
  // Clearing keeps the vectors' memory for the next layout.
  page.rows.clear();
  page.runs.clear();
  page.edges.clear();
  page.headings[0] = page.headings[1] = PlacedHeading{};
  page.headingRowHeight = 0;
  if (!view->text) return;
  Builder builder{page, view};
  int top = 0;
  for (const ViewLine& line : view->lines) top = AddLine(builder, line, top);
  PlaceHeadings(page, view);
}

const TextPage* LaidOutPage(const ArticleView* view) {
  return view && view->text ? &view->page : nullptr;
}

ScreenRows RowsOnScreen(ArticleView* view) {
  const TextPage* page = LaidOutPage(view);
  if (!page) return {};
  // Must come before the top row is used as an index, since a new layout may have left fewer rows
  // than the old top row.
  view->topRow = static_cast<uint16_t>(TopRowInside(view->topRow, RowRange{view->rowCount, view->lastTopRow}));
  std::span<const PageRow> rows = page->rows;
  size_t first = std::min<size_t>(view->topRow, rows.size());
  // Shifts the page so that the top row lands on the view's top: with that row at 300 and the
  // view's top at 10 the origin is -290, and a row at 320 shows at 30. It is set before a leading
  // gap is skipped, which leaves the gap's height empty.
  int origin = view->top - (first < rows.size() ? rows[first].top : 0);
  if (first < rows.size() && rows[first].kind == RowKind::kGap) ++first;
  const int bottom = view->top + view->height;
  size_t end = first;
  // A text row must end at or above the bottom edge. A gap row is taken even past it, as nothing
  // is drawn there, so the rows end with the last line's gap and the row after them is a line.
  while (end < rows.size() && (rows[end].kind == RowKind::kGap || origin + rows[end].top + rows[end].height <= bottom))
    ++end;
  return ScreenRows{rows.subspan(first, end - first), origin};
}

}  // namespace dovrel
