// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/screen_runs.h"

namespace dovrel {

// Flattens the laid-out page into one list of runs, each carrying the pixel place of its row on
// screen.
std::vector<ScreenRun> ScreenRuns(ArticleView* view) {
  std::vector<ScreenRun> runs;
  const TextPage* page = LaidOutPage(view);
  if (!page) return runs;
  ScreenRows screen = RowsOnScreen(view);
  for (size_t i = 0; i < screen.rows.size(); ++i) {
    const PageRow& row = screen.rows[i];
    if (row.kind != RowKind::kText) continue;
    int y = screen.Y(row);
    bool gap = i + 1 < screen.rows.size() && screen.rows[i + 1].kind == RowKind::kGap;
    // A text row 20 high at y 100 ends at 120, or at 140 when a gap row follows.
    int bottom = y + (gap ? 2 : 1) * row.height;
    for (const PageRun& run : page->RunsOf(row))
      runs.push_back(ScreenRun{run.start, run.count, run.style, y, row.height, bottom, page->EdgesOf(run)});
  }
  return runs;
}

}  // namespace dovrel
