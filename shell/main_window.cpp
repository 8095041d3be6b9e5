/*
 * Runs the main window from one message procedure that passes each message to a small handler, all
 * of them sharing g_app. Create has to come first: it builds the bar and then the view, and until
 * the view exists the handlers check for null and do little. Keys and scroll-bar requests are
 * turned into a signed number of rows for ScrollView. Exit and the close request both call
 * DestroyWindow, and the settings are saved in the handler of the destroy message.
 */
#include "shell/main_window.h"

#include <cstdlib>

#include "index/bookmarks.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "state/app_state.h"
#include "shell/menu_bar.h"
#include "shell/navigation.h"
#include "shell/settings.h"
#include "shell/startup_state.h"
#include "store/packed_text.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/paint.h"

const char16_t kMainWindowName[] = u"Dovrel - 5769 (heb ZOVU)";

namespace {

constexpr int kInitialLineCapacity = 100;
constexpr uint32_t kPositionChangedNoActivate = 0x10;

// The client area less the bar and the gutter.
PixelRect TextArea(Window* window) {
  // The bar's height comes off first, then the gutter. With a 240 by 320 client area, a bar of 26
  // at the top and a gutter of 4, the result is left 4, top 30, right 232, bottom 312.
  PixelRect r = GetClientRect(window);
  if (g_app.menuBarAtBottom)
    r.bottom -= g_app.menuBarHeight;
  else
    r.top += g_app.menuBarHeight;
  int g = g_app.gutter;
  if (r.bottom - r.top > 2 * g) {
    r.bottom -= 2 * g;
    r.top += g;
  }
  if (r.right - r.left > 2 * g) {
    r.left += g;
    r.right -= 2 * g;
  }
  return r;
}

// The order matters: SetUpMenuBar builds on g_app.mainWindow and settles the bar's height and
// side, which TextArea then reads to place the view.
void Create(Window* window) {
  g_app.mainWindow = window;
  SetUpMenuBar();
  DisableMissingCommands();
  Surface* surface = GetWindowSurface(window);
  PixelRect area = TextArea(window);
  g_app.articleView = CreateArticleView(surface, &area, g_app.font, kInitialLineCapacity);
  if (g_app.articleView) {
    int error = 0;
    uint8_t* text = LoadPackedText(g_app.currentLesson, &error);
    if (!text || ShowLessonText(g_app.articleView, text, false)) {
      ShowMessageBox(window, u"Resource not found", u"Error", kMessageBoxIconWarning);
    } else {
      // The stored row is put back after the layout, and the scroll bar follows because it shows
      // topLine.
      g_app.articleView->topLine = g_app.lastPosition;
      UpdateScrollBar(window);
    }
  }
  // kCheckSet makes the marks follow the stored state; kCheckToggle would turn it over at each
  // start.
  SetReverseCheck(kCheckSet);
  SetBookmarkCheck(kCheckSet);
}

void Resize(uintptr_t second) {
  // The width is packed in the low word and the height in the high word.
  int w = LowWord(second), h = HighWord(second);
  int g = g_app.gutter;
  if (w > 2 * g) w -= 2 * g;
  if (h > 2 * g) h -= 2 * g;
  ArticleView* view = g_app.articleView;
  // A size equal to the present one is dropped, which spares a new layout.
  if (view && (view->width != w || view->height != h - g_app.menuBarHeight)) {
    SetViewSize(view, w, h - g_app.menuBarHeight);
    UpdateScrollBar(g_app.mainWindow);
  }
}

// The bar's pointer is cleared after the bar is destroyed, so later checks of g_app.menuBarWindow
// find no bar instead of a dead one.
void Destroy(Window* window) {
  if (g_app.articleView) ReleaseWindowSurface(window, g_app.articleView->surface);
  if (g_app.menuBarWindow) DestroyWindow(g_app.menuBarWindow);
  g_app.menuBarWindow = nullptr;
  SaveSettingsAndQuit(g_app);
}

// 1 for a key outside the table.
intptr_t KeyDown(Window* window, uintptr_t key) {
  ArticleView* view = g_app.articleView;
  // Without a view the table's keys still count as handled and return 0, just as they do with one.
  if (!view) return key >= kKeyPrior && key <= kKeyDown ? 0 : 1;
  int step = PageStepRows(*view, g_app.flags, kFlagKeyPageStepShift);
  switch (key) {
    case kKeyPrior: ScrollView(window, -step); break;
    case kKeyNext: ScrollView(window, step); break;
    // Asks for lastTopLine rows from wherever the page stands and leaves the stop to the clamping:
    // from row 10 with a last top line of 50 it aims at 60 and ends at 50.
    case kKeyEnd: ScrollView(window, view->lastTopLine ? view->lastTopLine : step); break;
    // Goes back by exactly the current top line, so from row 12 it moves -12 and lands on 0.
    case kKeyHome: ScrollView(window, view->topLine ? -view->topLine : -step); break;
    case kKeyLeft: StepLesson(window, -1); break;
    case kKeyUp: ScrollView(window, -1); break;
    case kKeyRight: StepLesson(window, +1); break;
    case kKeyDown: ScrollView(window, 1); break;
    default: return 1;
  }
  return 0;
}

int ScrollBarRows(const ArticleView& view, uint16_t code, int16_t thumb) {
  switch (code) {
    case kScrollLineUp: return -1;
    case kScrollLineDown: return 1;
    case kScrollPageUp: return -PageRows(view);
    case kScrollPageDown: return PageRows(view);
    case kScrollThumbPosition:
    case kScrollThumbTrack: return thumb - view.topLine;
    case kScrollTop: return -view.topLine;
    case kScrollBottom: return 1;
    default: return 0;
  }
}

intptr_t VerticalScroll(Window* window, uintptr_t first, intptr_t second) {
  int rows = g_app.articleView
                 ? ScrollBarRows(*g_app.articleView, LowWord(first), static_cast<int16_t>(HighWord(first)))
                 : 0;
  if (rows) ScrollView(window, rows);
  DefaultProcedure(window, kMsgVerticalScroll, first, second);
  // Set again after the default procedure has had the message, so that the view's own position has
  // the last word.
  if (rows) UpdateScrollBar(window);
  return 1;
}

intptr_t Command(Window* window, uintptr_t first, intptr_t second) {
  switch (LowWord(first)) {
    // Lesson 0 stands for today's.
    case kCommandToday: OpenLesson(window, 0); break;
    case kCommandNextArticle: StepLesson(window, +1); break;
    case kCommandPreviousArticle: StepLesson(window, -1); break;
    case kCommandReverse:
      SetReverseCheck(kCheckToggle);
      // The check mark and flag alone change nothing on screen, so the page is painted again here.
      if (g_app.articleView) PaintArticleView(g_app.articleView, true);
      break;
    case kCommandBookmark:
      ToggleBookmark(g_app, IsLessonBookmarked(g_app));
      // Asks for the bookmark state afresh, so the mark shows what the toggle really left.
      SetBookmarkCheck(kCheckSet);
      break;
    case kCommandExit: DestroyWindow(window); break;
    default: return DefaultProcedure(window, kMsgCommand, first, second);
  }
  return 0;
}

intptr_t Activate(Window* window, uintptr_t first, intptr_t second) {
  // While this flag is set the shell's full-screen state is left alone.
  if (g_startup.ignoreActivate) return DefaultProcedure(window, kMsgActivate, first, second);
  // A low word of 0 means the window is losing activation; the shell is then not touched.
  if (LowWord(first) != 0)
    SetShellFullScreen(window, g_startup.fullScreen
                                   ? kFullScreenHideTaskBar | kFullScreenHideInputPanel | kFullScreenHideStartIcon
                                   : kFullScreenHideInputPanel);
  return 0;
}

void Paint(Window* window, uintptr_t first) {
  // A nonzero first argument skips both BeginPaint and EndPaint; the two conditions must stay
  // alike to keep the pair matched.
  if (first == 0) BeginPaint(window);
  if (g_app.articleView) PaintArticleView(g_app.articleView, true);
  if (first == 0) EndPaint(window);
}

}  // namespace

intptr_t MainWindowProcedure(Window* window, uint32_t message, uintptr_t first, intptr_t second) {
  switch (message) {
    case kMsgCreate: Create(window); return 0;
    case kMsgDestroy: Destroy(window); return 0;
    case kMsgSize: Resize(static_cast<uintptr_t>(second)); return 0;
    case kMsgActivate: return Activate(window, first, second);
    case kMsgPaint: Paint(window, first); return 0;
    case kMsgSettingChange: HandleSettingChange(window, first, second); return 0;
    case kMsgWindowPositionChanged: {
      auto* flags = reinterpret_cast<const uint32_t*>(second);
      // Both tests must hold: a bit in the high half and the 0x10 bit. So 0x00010010 closes the
      // window, while 0x10 alone does not. A null pointer is ignored.
      if (flags && (*flags & 0xFFFF0000u) && (*flags & kPositionChangedNoActivate)) DestroyWindow(window);
      return 0;
    }
    case kMsgHelp: return 0;
    case kMsgKeyDown: return KeyDown(window, first);
    case kMsgCommand: return Command(window, first, second);
    case kMsgVerticalScroll: return VerticalScroll(window, first, second);
    case kMsgPenDown:
      if (g_app.articleView)
        TapPage(window, g_app.articleView, LowWord(static_cast<uintptr_t>(second)),
                HighWord(static_cast<uintptr_t>(second)));
      return 0;
    case kMsgCloseRequest: DestroyWindow(window); return 0;
    default: return DefaultProcedure(window, message, first, second);
  }
}
