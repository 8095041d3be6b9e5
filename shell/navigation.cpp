#include "shell/navigation.h"

#include <cstdlib>

#include "calendar/schedule.h"
#include "platform/window.h"
#include "state/app_state.h"
#include "shell/menu_bar.h"
#include "store/packed_text.h"
#include "view/layout.h"
#include "view/paint.h"
#include "view/scroll.h"

int OpenLesson(Window* window, uint16_t lesson) {
  if (!g_app.articleView) return 1;
  uint16_t previousLesson = g_app.currentLesson;
  uint32_t previousFlags = g_app.flags;
  ChooseLesson(g_app, lesson, 1);
  int error = 0;
  uint8_t* text = LoadPackedText(g_app.currentLesson, &error);
  if (!text || ShowLessonText(g_app.articleView, text, true)) {
    g_app.currentLesson = previousLesson;
    g_app.flags = previousFlags;
    return 1;
  }
  g_app.articleView->topLine = 0;
  RepaintNow(window);
  SetBookmarkCheck(kCheckSet);
  return 0;
}

int ShowLessonText(ArticleView* view, uint8_t* text, bool takeOwnership) {
  if (LoadViewText(view, text, takeOwnership) != kLayoutRefused) return 0;
  std::free(text);
  // The refusal cleared the row count and last top line of the text on screen.
  if (view->text) LoadViewText(view, view->text, false);
  return 1;
}

int StepLesson(Window* window, int direction) {
  int n = g_app.currentLesson + direction;
  if (n > kLessonCount) n = 1;
  if (n < 1) n = kLessonCount;
  return OpenLesson(window, static_cast<uint16_t>(n));
}

void RepaintNow(Window* window) {
  if (!window) window = g_app.mainWindow;
  if (g_app.articleView) {
    Surface* surface = GetWindowSurface(window);
    PaintArticleView(g_app.articleView, true);
    ReleaseWindowSurface(window, surface);
  }
  UpdateScrollBar(window);
}

void UpdateScrollBar(Window* window) {
  if (!(g_app.flags & kFlagScrollBarMask) || !g_app.articleView) return;
  SetVerticalScrollBar(window, g_app.articleView->lastTopLine, g_app.articleView->topLine);
}

int PageRows(const ArticleView& view) { return view.paintedRows > 0 ? view.paintedRows - 1 : 1; }

int PageStepRows(const ArticleView& view, uint32_t flags, int shift) {
  uint32_t field = (flags >> shift) & 7;
  return (field == 2 || field == 4) ? view.paintedRows / 2 : PageRows(view);
}

void ScrollView(Window* window, int rows) {
  if (!g_app.articleView) return;
  ScrollViewLines(g_app.articleView, rows, 1, true);
  UpdateScrollBar(window);
}

int TapPage(Window* window, ArticleView* view, int x, int y) {
  int gutter = g_app.gutter;
  bool inside = x >= view->left - gutter && x <= view->left + view->width + gutter && y >= view->top - gutter &&
                y <= view->top + view->height;
  if (!inside || !(g_app.flags & kFlagTapPaging)) return 0;
  bool vertical = (g_app.flags & kFlagTapAxisVertical) != 0;
  int coordinate = vertical ? y : x;
  int middle = vertical ? view->top + view->height / 2 : view->left + view->width / 2;
  int amount = PageStepRows(*view, g_app.flags, kFlagTapPageStepShift);
  ScrollView(window, coordinate < middle ? -amount : amount);
  return 1;
}
