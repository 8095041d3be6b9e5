// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader.h"

#include <utility>

#include "index/bookmarks.h"
#include "shell/about_commands.h"
#include "shell/check_marks.h"
#include "shell/comforts.h"
#include "shell/print_commands.h"
#include "shell/font_choice.h"
#include "shell/history.h"
#include "shell/interface_language.h"
#include "shell/learner_commands.h"
#include "shell/choose_lesson.h"
#include "shell/host.h"
#include "shell/navigation.h"
#include "shell/page_settings.h"
#include "shell/search_command.h"
#include "shell/selecting.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/studied.h"
#include "shell/themes.h"
#include "store/packed_text.h"
#include "textcode/translatable.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/paint.h"
#include "view/scroll.h"
#include "view/selection.h"

namespace dovrel {

namespace {

// Receives the host's events and turns them into changes of the view and of AppState. OnCreate
// must come first: it makes the view, lays out the stored lesson and sets the check marks. After
// that, keys, taps and the scroll bar lead to ScrollView or StepLesson, and commands go to the
// routine that owns them. OnDestroy saves the settings and quits. The handlers share the view in
// app.articleView, which may be null, so they test it or pass it to routines that do.
constexpr int kInitialLineCapacity = 100;

// The area less the gutter: one gutter above and left, two below and right.
PixelRect TextArea(const AppState& app, int width, int height) {
  PixelRect r{0, 0, width, height};
  int g = app.gutter;
  // With a gutter of 10, a height of 240 gives text from 10 to 220.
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

// The size the size events give the view: the area less two gutters.
void LessTwoGutters(const AppState& app, int& width, int& height) {
  int g = app.gutter;
  // With a gutter of 10, a width of 240 becomes 220, while one of 20 or less stays as it is.
  if (width > 2 * g) width -= 2 * g;
  if (height > 2 * g) height -= 2 * g;
}

// Shows the lesson the settings left off at. If its text cannot be loaded or laid out, the user is
// told and the view's top row stays as it was.
void LoadFirstLesson(AppState& app, ReaderHost& host) {
  LessonText text(LoadPackedText(app.currentLesson, nullptr));
  if (!text || LoadViewText(app.articleView.get(), std::move(text)) == LayoutResult::kRefused) {
    host.Ask(TRANSLATABLE("Message", "Resource not found"), kErrorCaption, QuestionButtons::kOk,
             QuestionIcon::kWarning);
    return;
  }
  // Set only after the load, since the stored row means something only in the text it was counted
  // in.
  app.articleView->topRow = app.lastPosition;
  UpdateScrollBar(app, host);
}

// Turns a scroll bar action into rows relative to the present top row, as ScrollView expects. A
// thumb at 30 with the top row at 12 gives 18, and kTop gives -12.
int ScrollBarRows(const ArticleView& view, ScrollAction action, int thumb) {
  switch (action) {
    case ScrollAction::kLineUp: return -1;
    case ScrollAction::kLineDown: return 1;
    case ScrollAction::kPageUp: return -PageRows(view);
    case ScrollAction::kPageDown: return PageRows(view);
    case ScrollAction::kThumbPosition:
    case ScrollAction::kThumbTrack: return thumb - view.topRow;
    case ScrollAction::kTop: return -view.topRow;
    case ScrollAction::kBottom: return 1;
  }
  return 0;
}

}  // namespace

bool HasScrollBar(const AppState& app) { return (app.flags & kFlagScrollBarMask) != 0; }

void OnCreate(AppState& app, ReaderHost& host, int width, int height) {
  PixelRect area = TextArea(app, width, height);
  app.articleView = CreateArticleView(host.TextSurface(), &area, app.font, kInitialLineCapacity);
  // The row stored at exit is a row of the size the size events give: laid
  // out there from the first, it brings the same text back to the top.
  LessTwoGutters(app, width, height);
  SetViewSize(app.articleView.get(), width, height);
  // Points and frame are applied before the first lesson loads, because both change where lines
  // break and app.lastPosition is a row of the finished layout.
  ApplyHidePoints(app, host);
  ApplyPageFrame(app, host);
  // Without a view only the lesson is skipped; the menu marks and the learner's year are still set
  // up.
  if (app.articleView) LoadFirstLesson(app, host);
  // kSet shows the stored state. kToggle here would turn the option over at each start.
  SetReverseCheck(app, host, CheckMode::kSet);
  SetBookmarkCheck(app, host, CheckMode::kSet);
  ApplyTheme(app, host);
  ShowInterfaceLanguage(*app.settings, host);
  SetMenuCheck(host, CheckMode::kSet, kCommandCopyWithSource, app.copyWithSource == 1);
  BeginLearnerYear(app, host);
}

void OnSize(AppState& app, ReaderHost& host, int width, int height) {
  LessTwoGutters(app, width, height);
  ArticleView* view = app.articleView.get();
  // An event that reports the size the view already has is passed over, which saves a new layout.
  if (view && (view->area.right - view->area.left != width || view->area.bottom - view->area.top != height)) {
    std::optional<uint16_t> offset = TopTextOffset(view);  // rows move with the width; the text stays
    SetViewSize(view, width, height);
    if (offset) SetTopRowForOffset(view, *offset);
    UpdateScrollBar(app, host);
    NoteReadingPlace(app, host);
  }
}

void OnPaint(AppState& app) {
  if (app.articleView.get()) PaintArticleView(app.articleView.get(), true);
}

void OnKey(AppState& app, ReaderHost& host, Key key) {
  // Enter and the space keys are handled before the view is tested, so their routines run without
  // one too.
  if (key == Key::kEnter) return SearchOnEnter(app, host);
  if (key == Key::kSpace || key == Key::kShiftSpace) return PageBySpace(app, host, key == Key::kSpace ? 1 : -1);
  ArticleView* view = app.articleView.get();
  if (!view) return;
  int step = PageStepRows(*view, app.flags, kFlagKeyPageStepShift);
  switch (key) {
    case Key::kPageUp: ScrollView(app, host, -step); break;
    case Key::kPageDown: ScrollView(app, host, step); break;
    // Asks for lastTopRow rows from wherever the view is and relies on clamping: from row 10 with
    // a last top row of 50 it asks for row 60 and stops at 50.
    case Key::kEnd: ScrollView(app, host, view->lastTopRow ? view->lastTopRow : step); break;
    case Key::kHome: ScrollView(app, host, view->topRow ? -view->topRow : -step); break;
    case Key::kLeft: StepLesson(app, host, -1); break;
    case Key::kUp: ScrollView(app, host, -1); break;
    case Key::kRight: StepLesson(app, host, +1); break;
    case Key::kDown: ScrollView(app, host, 1); break;
    // These have returned above; they are listed so that the switch names each key.
    case Key::kEnter:
    case Key::kSpace:
    case Key::kShiftSpace: break;
  }
}

void OnScroll(AppState& app, ReaderHost& host, ScrollAction action, int thumb) {
  int rows = app.articleView ? ScrollBarRows(*app.articleView, action, thumb) : 0;
  // A thumb event at the row already on top gives 0 and ends here, without a new note of the
  // reading place.
  if (rows) ScrollView(app, host, rows);
}

void OnTap(AppState& app, ReaderHost& host, int x, int y) {
  bool cleared = ClearSelection(app.articleView.get());
  // TapPage stands first so that it runs whether or not a selection was cleared. When the tap
  // turns no page, the cleared selection still has to vanish from the screen, hence the repaint.
  if (!TapPage(app, host, x, y) && cleared) RepaintNow(app, host);
}

// True when the command was taken. The commands named here are handled directly; the rest pass
// through the themes, the page presets, the learner's year and the interface language.
bool OnCommand(AppState& app, ReaderHost& host, uint16_t command) {
  switch (command) {
    // Lesson 0 asks for today's.
    case kCommandToday: JumpToLesson(app, host, 0); break;
    case kCommandNextArticle: StepLesson(app, host, +1); break;
    case kCommandPreviousArticle: StepLesson(app, host, -1); break;
    case kCommandReverse:
      SetReverseCheck(app, host, CheckMode::kToggle);
      if (app.articleView) {
        PaintArticleView(app.articleView.get(), true);
        host.RepaintNow();
      }
      break;
    case kCommandBookmark:
      // ToggleBookmark gets its questions as a callback, so it can ask the user without knowing
      // the host.
      ToggleBookmark(app, IsLessonBookmarked(app),
                     [&host](std::u16string_view text, std::u16string_view caption, QuestionButtons buttons) {
                       return host.Ask(text, caption, buttons, QuestionIcon::kNone);
                     });
      // Read back from the bookmarks and not toggled, so the mark shows what is stored whatever
      // the user answered.
      SetBookmarkCheck(app, host, CheckMode::kSet);
      break;
    case kCommandFont: ChooseFont(app, host); break;
    case kCommandAbout: host.RunAboutBox(); break;
    case kCommandCheckForUpdates: CheckForUpdates(host); break;
    case kCommandChooseArticle:
    case kCommandIndex: ChooseLessonFromIndex(app, host); break;
    case kCommandSearch: RunSearchDialog(app, host); break;
    case kCommandSearchAgain: RunSearchAgain(app, host); break;
    case kCommandZoomIn: ZoomFont(app, host, +1); break;
    case kCommandZoomOut: ZoomFont(app, host, -1); break;
    case kCommandActualSize: ZoomToActualSize(app, host); break;
    case kCommandHidePoints: ToggleHidePoints(app, host); break;
    case kCommandNightMode: ToggleNightMode(app, host); break;
    case kCommandFullScreen: ToggleFullScreen(app, host); break;
    case kCommandCopy: CopyLesson(app, host); break;
    case kCommandCopyWithSource: ToggleCopyWithSource(app, host); break;
    case kCommandPrint: PrintLesson(app, host); break;
    case kCommandExportPdf: ExportLessonsAsPdf(app, host); break;
    case kCommandExit:
    // The Exit command and a request to close share this path, so the settings are saved either
    // way.
    case kCloseRequest: OnDestroy(app, host); break;
    default:
      // The three handlers below each return false for a command that is not theirs, and || stops
      // at the first that takes it. A command none of them takes makes the result false.
      if (std::optional<ThemeChoice> theme = ThemeOfCommand(command))
        ChooseTheme(app, host, *theme);
      else
        return ChoosePagePreset(app, host, command) || OnLearnerCommand(app, host, command) ||
               ChooseInterfaceLanguage(*app.settings, host, command);
  }
  return true;
}

// Asks the host for full screen on activation, but only if the program was started with it and
// fullScreenLeft is not set.
void OnActivate(AppState& app, ReaderHost& host) {
  const StartupOptions& startup = app.startup;
  if (!startup.ignoreActivate && startup.fullScreen && !startup.fullScreenLeft) host.SetFullScreen(true);
}

void OnDestroy(AppState& app, ReaderHost& host) {
  // Closing can arrive more than once; after the settings are ended a further call must neither
  // save nor quit again.
  if (app.settingsState == kSettingsEnded) return;
  // Comes before the save, so that the window's latest place is in app when the settings are
  // written.
  host.ReadWindowPlacement(app.window);
  SaveSettingsAndQuit(app, host);
}

}  // namespace dovrel
