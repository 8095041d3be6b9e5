// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/open_hit.h"

#include <utility>

#include "calendar/schedule.h"
#include "store/packed_text.h"
#include "view/layout.h"

namespace dovrel {

namespace {

// The hit's lesson in the view; false when it cannot be had.
bool LessonInView(AppState& app, uint16_t lesson) {
  ArticleView* view = app.articleView.get();
  if (lesson == app.currentLesson && view->text) return true;
  LessonText text(LoadPackedText(lesson, nullptr));
  if (!text || LoadViewText(view, std::move(text)) == LayoutResult::kRefused) return false;
  ChooseLesson(app, lesson, 1);
  return true;
}

}  // namespace

bool OpenHit(AppState& app, SearchOutlet& outlet, const SearchHit& hit) {
  ArticleView* view = app.articleView.get();
  if (!view || !LessonInView(app, hit.lesson)) return false;
  ShowHitInView(app, outlet, hit.anchor, hit.length);
  return true;
}

}  // namespace dovrel
