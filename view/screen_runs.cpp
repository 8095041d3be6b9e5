// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/screen_runs.h"

#include <span>

#include "view/line_parts.h"
#include "view/style_font.h"

namespace {

ScreenRun Placed(const ArticleView* view, const Font& font, const ViewLine& line, const PlacedRun& run, int y) {
  ScreenRun out{run.start, static_cast<uint16_t>(run.count), line.style, y, line.height,
                y + RowsOf(line) * line.height, {}};
  out.edges.reserve(run.count + 1);
  const uint8_t* text = view->text + run.start;
  bool byTable = line.style & kStyleRightToLeft;  // a sum of the letters' widths: no need to measure each prefix
  for (int i = 0, x = run.x; i < run.count; ++i) {
    out.edges.push_back(byTable ? x : run.x + RunWidth(view, font, text, i, line.style));
    if (byTable) x += RunWidth(view, font, text + i, 1, line.style);
  }
  out.edges.push_back(run.x + run.width);
  return out;
}

}  // namespace

std::vector<ScreenRun> ScreenRuns(ArticleView* view) {
  std::vector<ScreenRun> runs;
  if (!view || !view->text) return runs;
  VisibleStart start = FindFirstVisible(view);
  int y = start.y;
  int room = start.room;
  for (const ViewLine* line = start.line; line != start.end && line->height <= room; ++line) {
    if (!IsSeparatorStyle(line->style)) {
      const Font& font = UseStyleFont(view, line->style);
      LineRuns placed = PlaceLineRuns(view, font, *line);
      for (const PlacedRun& run : std::span(placed.runs, placed.count))
        runs.push_back(Placed(view, font, *line, run, y));
    }
    y += RowsOf(*line) * line->height;
    room -= RowsOf(*line) * line->height;
  }
  return runs;
}
