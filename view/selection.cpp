// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/selection.h"

#include <memory>
#include <utility>

#include "view/draw_run.h"
#include "view/screen_runs.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

// Runs of selected bytes of a run, as [first, end) indexes into it.
template <typename Each>
void ForSelectedParts(const ArticleView* view, const ReadingMap& map, const ScreenRun& run, Each each) {
  // The index is relative to the run, the map's to the lesson. A byte with no character counts as
  // unselected and so ends a part.
  auto selected = [&](int i) {
    uint32_t unit = map.firstUnit[run.start + i];
    return unit != ReadingMap::kNone && unit >= view->selectionStart && unit < view->selectionEnd;
  };
  for (int i = 0; i < run.count;) {
    if (!selected(i)) {
      ++i;
      continue;
    }
    int end = i;
    while (end < run.count && selected(end)) ++end;
    each(i, end);
    i = end;
  }
}

}  // namespace

const ReadingMap* ViewReadingMap(ArticleView* view) {
  if (!view || !view->text) return nullptr;
  if (!view->readingMap) {
    // Built in a local and stored only on success, so a failed build leaves no half-filled map and
    // the next call tries again.
    auto map = std::make_unique<ReadingMap>();
    if (!BuildReadingMap(view->text, map.get())) return nullptr;
    view->readingMap = std::move(map);
  }
  return view->readingMap.get();
}

void ForgetReadingMap(ArticleView* view) {
  view->readingMap.reset();
  // Selection and anchor are character indexes into the map just dropped; kept, they would point
  // into the characters of another text.
  view->selectionStart = view->selectionEnd = 0;
  view->anchorStart = view->anchorEnd = 0;
}

bool HasSelection(const ArticleView* view) { return view && view->selectionStart < view->selectionEnd; }

void SetSelection(ArticleView* view, ReadingSpan span) {
  view->selectionStart = span.begin;
  view->selectionEnd = span.end;
}

bool ClearSelection(ArticleView* view) {
  bool had = HasSelection(view);
  if (view) view->selectionStart = view->selectionEnd = 0;
  return had;
}

std::u32string SelectedText(ArticleView* view, bool withPoints) {
  const ReadingMap* map = ViewReadingMap(view);
  // A null view has already given a null map here.
  if (!map || !HasSelection(view)) return {};
  return ReadingTextPart(*map, view->selectionStart, view->selectionEnd, withPoints);
}

void PaintSelection(ArticleView* view) {
  if (!HasSelection(view)) return;
  const ReadingMap* map = ViewReadingMap(view);
  if (!map) return;
  std::vector<ScreenRun> runs = ScreenRuns(view);
  for (const ScreenRun& run : runs) {
    // Called for each run, because it also makes that style's width table the view's current one.
    const Font& font = UseStyleFont(view, run.style);
    ForSelectedParts(view, *map, run, [&](int first, int end) {
      // The end index may equal run.count: a run of 5 bytes has 6 edges, so edges[5] is its right
      // side.
      int left = run.edges[first], right = run.edges[end];
      // The ground is filled first and covers the text row alone, so a gap row below stays as
      // painted.
      FillRect(view->surface, PixelRect{left, run.top, right, run.top + run.height}, view->selectionBackground);
      DrawTextRun(view, font, view->selectionText, view->text + run.start + first, end - first, left, run.top,
                  right - left, run.height, run.style);
    });
  }
}

}  // namespace dovrel
