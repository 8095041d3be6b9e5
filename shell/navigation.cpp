// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/navigation.h"

#include <utility>

#include "calendar/schedule.h"
#include "shell/check_marks.h"
#include "shell/host.h"
#include "shell/studied.h"
#include "store/packed_text.h"
#include "view/layout.h"
#include "view/paint.h"
#include "view/scroll.h"

namespace dovrel {

// Moves the reader from lesson to lesson and up and down within one. StepLesson goes through
// OpenLesson, which loads the text and repaints it from the top; TapPage goes through ScrollView,
// which moves by rows. Both ways end by updating the scroll bar and then noting the reading place,
// so a new way of moving has to do the same. Without a view no lesson is opened and nothing
// scrolls.
bool OpenLesson(AppState& app, ReaderHost& host, uint16_t lesson) {
  if (!app.articleView) return false;
  uint16_t previousLesson = app.currentLesson;
  uint32_t previousFlags = app.flags;
  // This changes app before the text is known to load, which is why lesson and flags are kept
  // above and put back on failure.
  ChooseLesson(app, lesson, 1);
  // Loads app.currentLesson and not the argument, since an argument of 0 asks for today's lesson
  // and is no lesson number itself.
  LessonText text(LoadPackedText(app.currentLesson, nullptr));
  if (!text || LoadViewText(app.articleView.get(), std::move(text)) == LayoutResult::kRefused) {
    app.currentLesson = previousLesson;
    app.flags = previousFlags;
    return false;
  }
  // Must come before the repaint, or the new text would be painted from the old lesson's row.
  app.articleView->topRow = 0;
  RepaintNow(app, host);
  SetBookmarkCheck(app, host, CheckMode::kSet);
  return true;
}

bool StepLesson(AppState& app, ReaderHost& host, int direction) {
  int n = app.currentLesson + direction;
  // From 245 a step on gives 246 and so 1. Back from 1 gives 0, which must become 245 here, as
  // OpenLesson would take 0 for today.
  if (n > kLessonCount) n = 1;
  if (n < 1) n = kLessonCount;
  return OpenLesson(app, host, static_cast<uint16_t>(n));
}

void RepaintNow(AppState& app, ReaderHost& host) {
  if (app.articleView) {
    PaintArticleView(app.articleView.get(), true);
    host.RepaintNow();
  }
  UpdateScrollBar(app, host);
  NoteReadingPlace(app, host);
}

void UpdateScrollBar(AppState& app, ReaderHost& host) {
  if (!(app.flags & kFlagScrollBarMask) || !app.articleView) return;
  host.SetScrollBar(app.articleView->lastTopRow, app.articleView->topRow);
}

int PageRows(const ArticleView& view) { return view.paintedRows > 0 ? view.paintedRows - 1 : 1; }

int PageStepRows(const ArticleView& view, uint32_t flags, int shift) {
  // The setting is three bits of flags, starting at shift. With 21 painted rows, the values 2 and
  // 4 give 10 rows and the others 20.
  uint32_t field = (flags >> shift) & 7;
  return (field == 2 || field == 4) ? view.paintedRows / 2 : PageRows(view);
}

// The view paints into its surface as it scrolls; the host shows the result.
void ScrollView(AppState& app, ReaderHost& host, int rows) {
  if (!app.articleView) return;
  uint16_t before = app.articleView->topRow;
  ScrollViewRows(*app.articleView, rows, Repaint::kWhenMoved, true);
  // A scroll that was clamped at either end leaves the top row alone, and then there is nothing
  // new to show.
  if (app.articleView->topRow != before) host.RepaintNow();
  UpdateScrollBar(app, host);
  NoteReadingPlace(app, host);
}

bool TapPage(AppState& app, ReaderHost& host, int x, int y) {
  const ArticleView* view = app.articleView.get();
  if (!view) return false;
  // The margins belong to the page: a tap there turns it too.
  int gutter = app.gutter;
  const PixelRect& area = view->area;
  bool inside = x >= area.left - gutter && x <= area.right + gutter && y >= area.top - gutter && y <= area.bottom;
  if (!inside || !(app.flags & kFlagTapPaging)) return false;
  bool vertical = (app.flags & kFlagTapAxisVertical) != 0;
  int coordinate = vertical ? y : x;
  // For a view with top 10 and height 200 the middle is 110: a tap at y 109 pages back, one at 110
  // pages forward.
  int middle = vertical ? view->top + view->height / 2 : view->left + view->width / 2;
  int amount = PageStepRows(*view, app.flags, kFlagTapPageStepShift);
  ScrollView(app, host, coordinate < middle ? -amount : amount);
  return true;
}

}  // namespace dovrel
