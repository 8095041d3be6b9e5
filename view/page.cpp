// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/page.h"

#include <algorithm>

#include "view/article_view.h"
#include "view/draw_run.h"
#include "view/line_parts.h"
#include "view/measure.h"
#include "view/style_font.h"
#include "view/title_band.h"

namespace {

constexpr Colour kRuleColour = MakeColour(0, 0, 0);

uint32_t Index(size_t size) { return static_cast<uint32_t>(size); }

// Each byte's left edge as the highlight and the selection take it: right to
// left a sum of the letters' widths, left to right the width of the bytes
// before it as the layout measures a line.
void AddEdges(TextPage& page, const ArticleView* view, const Font& font, const PlacedRun& run, uint8_t style) {
  const uint8_t* text = view->text + run.start;
  if (style & kStyleRightToLeft) {
    for (int i = 0, x = run.x; i < run.count; ++i) {
      page.edges.push_back(x);
      x += TableWidth(view->widthTable, text + i, 1);
    }
  } else {
    for (int i = 0; i < run.count; ++i) page.edges.push_back(run.x + RunWidth(view, font, text, i, style));
  }
  page.edges.push_back(run.x + run.width);
}

void AddRule(TextPage& page, const ViewLine& line) {
  page.runs.push_back(PageRun{line.textOffset, 0, line.x, line.width, line.style, kRuleColour, Index(page.edges.size())});
  page.edges.push_back(line.x + line.width);
}

void AddTextRuns(TextPage& page, ArticleView* view, const ViewLine& line) {
  const Font& font = UseStyleFont(view, line.style);
  Colour colour = StyleTextColour(line.style & kStyleKeyMask);
  LineRuns placed = PlaceLineRuns(view, font, line);
  for (const PlacedRun& run : std::span(placed.runs, placed.count)) {
    page.runs.push_back(PageRun{run.start, static_cast<uint16_t>(run.count), run.x, run.width, line.style, colour,
                                Index(page.edges.size())});
    AddEdges(page, view, font, run, line.style);
  }
}

// The line's row at `top`, and its gap row after it; the top of the next.
int AddLine(TextPage& page, ArticleView* view, const ViewLine& line, int top) {
  bool rule = IsSeparatorStyle(line.style);
  PageRow row{top,
              line.height,
              rule ? RowKind::kRule : RowKind::kText,
              line.textOffset,
              static_cast<uint16_t>(rule ? line.textOffset : LineEnd(view->text, line)),
              Index(page.runs.size()),
              0};
  if (rule)
    AddRule(page, line);
  else
    AddTextRuns(page, view, line);
  row.runCount = Index(page.runs.size()) - row.firstRun;
  page.rows.push_back(row);
  top += line.height;
  if (!(line.style & kStyleGap)) return top;
  page.rows.push_back(PageRow{top, line.height, RowKind::kGap, row.end, row.end, Index(page.runs.size()), 0});
  return top + line.height;
}

// In the band's font, each heading cut to the column's width.
void PlaceHeadings(TextPage& page, ArticleView* view) {
  HeadingDescriptor found[2];
  FindHeadings(view->text, &found[0], &found[1]);
  if (!found[0].length && !found[1].length) return;
  const Font& font = UseStyleFont(view, kTitleBandStyle);
  page.headingRowHeight = font.Metrics().height;
  for (int i = 0; i < 2; ++i) {
    const HeadingDescriptor& h = found[i];
    if (!h.length) continue;
    int width = view->width;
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
  page.rows.clear();
  page.runs.clear();
  page.edges.clear();
  page.headings[0] = page.headings[1] = PlacedHeading{};
  page.headingRowHeight = 0;
  if (!view->text || !view->lines) return;
  int top = 0;
  for (int i = 0; i < view->lineCount; ++i) top = AddLine(page, view, view->lines[i], top);
  PlaceHeadings(page, view);
}

const TextPage* LaidOutPage(const ArticleView* view) {
  return view && view->text && view->lines ? &view->page : nullptr;
}

ScreenRows RowsOnScreen(ArticleView* view) {
  const TextPage* page = LaidOutPage(view);
  if (!page) return {};
  if (view->topRow > view->rowCount) view->topRow = view->lastTopRow;
  std::span<const PageRow> rows = page->rows;
  size_t first = std::min<size_t>(view->topRow, rows.size());
  int origin = view->top - (first < rows.size() ? rows[first].top : 0);
  if (first < rows.size() && rows[first].kind == RowKind::kGap) ++first;
  const int bottom = view->top + view->height;
  size_t end = first;
  while (end < rows.size() && (rows[end].kind == RowKind::kGap || origin + rows[end].top + rows[end].height <= bottom))
    ++end;
  return ScreenRows{rows.subspan(first, end - first), origin};
}
