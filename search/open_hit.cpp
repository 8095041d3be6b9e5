#include "search/open_hit.h"

#include <cstdlib>

#include "calendar/schedule.h"
#include "store/packed_text.h"
#include "view/layout.h"
#include "view/paint.h"
#include "view/scroll.h"
#include "view/title_band.h"

namespace {

// The hit's lesson in the view; false when it cannot be had.
bool LessonInView(AppState& app, uint16_t lesson) {
  ArticleView* view = app.articleView;
  if (lesson == app.currentLesson && view->text) return true;
  uint8_t* text = LoadPackedText(lesson, nullptr);
  if (!text) return false;
  if (LoadViewText(view, text, true) == kLayoutRefused) {
    std::free(text);  // refused texts stay with the caller
    if (view->text) LoadViewText(view, view->text, false);
    return false;
  }
  ChooseLesson(app, lesson, 1);
  return true;
}

}  // namespace

int OpenHit(AppState& app, SearchOutlet& outlet, const SearchHit& hit) {
  ArticleView* view = app.articleView;
  if (!view || !LessonInView(app, hit.lesson)) return 0;
  SetTopLineForOffset(view, hit.anchor);
  outlet.RepaintNow();
  view->highlightStart = static_cast<uint16_t>(hit.anchor - hit.length + 1);
  view->highlightEnd = static_cast<uint16_t>(hit.anchor + 1);
  PaintArticleView(view, true);
  PaintTitleBand(view);
  outlet.ShowHit();
  return 1;
}
