// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_again.h"

#include <utility>

#include "calendar/schedule.h"
#include "search/find_in_text.h"
#include "store/packed_text.h"
#include "view/layout.h"
#include "view/line_parts.h"
#include "view/paint.h"
#include "view/scroll.h"
#include "view/title_band.h"

namespace dovrel {

namespace {

// Looks for the search string from the reader's place onwards and shows the first hit. The rest of
// the lesson in the view comes first, then the other lessons in a circle, each loaded and searched
// before the view takes it, and last the starting lesson from its beginning. The highlight left by
// one hit tells where the next search starts, so repeated calls step through the hits.
constexpr uint16_t kPastTheEnd = 0xFFFF;

struct Hit {
  uint16_t anchor = 0;
  int length = 0;
};

Hit FindIn(const AppState& app, const uint8_t* text, uint16_t start) {
  std::optional<TextMatch> match = FindInLessonText(text, app.searchString, start);
  // An anchor of 0 stands for no match, and SearchAgain tests for that.
  return match ? Hit{match->anchor, match->length} : Hit{};
}

uint16_t NextLesson(uint16_t i, uint16_t current) {
  ++i;
  // Starting from lesson 0 the circle closes at 0, otherwise it wraps to 1; either way it comes
  // back to the starting lesson, which is what ends the loop in SearchAgain.
  return i > kLessonCount ? (current == 0 ? 0 : 1) : i;
}

void ShowHit(AppState& app, SearchOutlet& outlet, const Hit& hit) { ShowHitInView(app, outlet, hit.anchor, hit.length); }

}  // namespace

void ShowHitInView(AppState& app, SearchOutlet& outlet, uint16_t anchor, int length) {
  ArticleView* view = app.articleView.get();
  SetTopRowForOffset(view, anchor);
  view->highlightStart = static_cast<uint16_t>(anchor - length + 1);
  view->highlightEnd = static_cast<uint16_t>(anchor + 1);
  PaintArticleView(view, true);
  PaintTitleBand(view);
  outlet.ShowHit();
}

uint16_t CurrentSearchPosition(const ArticleView& view) {
  const size_t first = EntryAtRow(ViewLineRows{view.lines}, view.topRow).entry;
  if (first == view.lines.size()) return kPastTheEnd;
  const ViewLine* line = &view.lines[first];
  const uint16_t start = line->textOffset;
  const int end = LineEnd(view.text, *line);
  // A hit with anchor 40 and length 5 is highlighted as 36 up to 41, so the search after it starts
  // at 35.
  const bool highlighted = view.highlightStart || view.highlightEnd;
  // Just below the hit in stored order, whichever way its line runs: a hit
  // at a record's first byte leaves the rest of the lesson to later records.
  if ((view.highlightEnd >= start && view.highlightEnd <= end) || (highlighted && view.topRow >= view.lastTopRow))
    return static_cast<uint16_t>(view.highlightStart - 1);
  // Searches run down the stored bytes, so starting just before the line's end takes in the whole
  // line.
  return static_cast<uint16_t>(end - 1);
}

bool SearchAgain(AppState& app, SearchOutlet& outlet) {
  ArticleView* view = app.articleView.get();
  if (!app.searchString[0] || !view) return false;
  if (view->text) {
    Hit hit = FindIn(app, view->text, CurrentSearchPosition(*view));
    if (hit.anchor) {
      ShowHit(app, outlet, hit);
      return true;
    }
  }
  // Kept in a local because ChooseLesson makes another lesson current, while the loop must still
  // end at the lesson it began from.
  const uint16_t current = app.currentLesson;
  for (uint16_t i = NextLesson(current, current);; i = NextLesson(i, current)) {
    if (i == current) {
      Hit hit = view->text ? FindIn(app, view->text, 0) : Hit{};
      if (!hit.anchor) {
        outlet.SayNotFound();
        return false;
      }
      ShowHit(app, outlet, hit);
      return true;
    }
    LessonText text(LoadPackedText(i, nullptr));
    if (!text) continue;
    Hit hit = FindIn(app, text, 0);
    if (!hit.anchor) continue;
    ChooseLesson(app, i, 1);
    if (LoadViewText(view, std::move(text)) == LayoutResult::kRefused) continue;
    ShowHit(app, outlet, hit);
    return true;
  }
}

}  // namespace dovrel
