// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/scroll.h"

#include "view/line_parts.h"
#include "view/paint.h"

namespace dovrel {

// Joins the view's stored scroll fields to the row engine, which does the arithmetic on
// ViewLineRows.
std::optional<int> ComputeLastTopRow(ArticleView* view) {
  if (!view || view->rowCount == 0 || view->lines.empty()) return std::nullopt;
  view->lastTopRow = static_cast<uint16_t>(LastTopRow(ViewLineRows{view->lines}, view->rowCount, view->height));
  return view->lastTopRow;
}

bool SetTopRowForOffset(ArticleView* view, uint16_t offset) {
  if (!view || !view->text) return false;
  for (size_t i = 0; i < view->lines.size(); ++i) {
    const ViewLine& line = view->lines[i];
    // Both ends count as inside, and the first line that matches wins.
    if (line.textOffset <= offset && offset <= LineEnd(view->text, line)) {
      // The cap reads the stored lastTopRow, so that must be current for these lines and this
      // height.
      view->topRow = static_cast<uint16_t>(TopRowHeld(RowOfEntry(ViewLineRows{view->lines}, i), ViewRowRange(*view)));
      return true;
    }
  }
  return false;
}

ScrollOutcome ScrollViewRows(ArticleView& view, int delta, Repaint repaint, bool clamp) {
  std::optional<int> to = ScrolledTopRow(view.topRow, delta, clamp, RowEnd::kPassOnce, ViewRowRange(view));
  if (!to) return ScrollOutcome::kUnmoved;
  // StoreTopRow writes view.topRow before calling this, so the paint sees the new position.
  return StoreTopRow(view.topRow, *to, repaint, [&] { return PaintArticleView(&view, true) == Painted::kDrawn; });
}

}  // namespace dovrel
