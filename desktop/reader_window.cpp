// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/reader_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScrollBar>
#include <QPagedPaintDevice>
#include <QPalette>
#include <QToolBar>

#include <algorithm>

#include "desktop/about_box.h"
#include "desktop/font_dialog.h"
#include "desktop/history_buttons.h"
#include "desktop/interface_language.h"
#include "desktop/full_screen_bars.h"
#include "desktop/open_in_shell.h"
#include "desktop/pdf_export.h"
#include "desktop/printer_pages.h"
#include "desktop/index_dialog.h"
#include "desktop/interface_theme.h"
#include "desktop/question_box.h"
#include "desktop/scroll_requests.h"
#include "desktop/search_box.h"
#include "desktop/text_widget.h"
#include "desktop/window_geometry.h"
#include "search/search_again.h"
#include "shell/commands.h"
#include "shell/comforts.h"
#include "shell/lesson_title.h"
#include "shell/navigation.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "shell/studied.h"
#include "shell/window_title.h"
#include "textcode/translatable.h"
#include "view/article_view.h"

namespace dovrel {


namespace {

// The least margin of a page, on any screen.
constexpr double kLeastMarginMillimetres = 3;
constexpr double kMillimetresPerInch = 25.4;

}  // namespace

// Lays out the widgets only; the view is built in Create(). The bar comes first, because the
// context menu and the full-screen bars are made from it.
ReaderWindow::ReaderWindow(AppState& app) : app_(app) {
  setWindowTitle(QString::fromUtf16(kProductCaption));
  bar_ = BuildCommandBar(this, app_.startup.fullScreen != 0, [this](uint16_t command) { RunCommand(command); });
  addToolBar(app_.menuBarAtBottom ? Qt::BottomToolBarArea : Qt::TopToolBarArea, bar_.bar);
  setContextMenuPolicy(Qt::NoContextMenu);  // no menu to hide the one bar

  auto* area = new QWidget(this);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  text_ = new TextWidget(app_, *this, area);
  text_->setLayoutDirection(Qt::LeftToRight);  // the page lays itself out, in either language
  row->addWidget(text_);
  if (HasScrollBar(app_)) {
    // Stays null when the settings want no scroll bar, so its users must check.
    scrollBar_ = new QScrollBar(Qt::Vertical, area);
    scrollBar_->setRange(0, 0);
    // The keyboard stays with the text when the bar is clicked.
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(scrollBar_);
    ConnectScrollBar();
  }
  setCentralWidget(area);
  text_->SetContextMenu(BuildContextMenu(bar_, this));
  // Without tracking, mouse moves are reported only while a button is held.
  text_->setMouseTracking(true);
  new FullScreenBars(*this, *bar_.bar, *bar_.menuBar, [this] { RunCommand(kCommandFullScreen); });
  setMinimumSize(MinimumWindowSize(*this));
  // With no placement to restore, the window starts at its default size.
  if (!RestoreWindowPlacement(*this, app_.window)) resize(DefaultWindowSize());
  new HistoryButtons(this, [this](uint16_t command) { RunCommand(command); });
}

void ReaderWindow::Create() {
  app_.desktopDark = DesktopIsDark() ? 1 : 0;
  // For example, at 96 dots per inch 3 mm is 3 * 96 / 25.4 = 11.3, rounded to 11 pixels.
  app_.minimumMargin = qRound(kLeastMarginMillimetres * logicalDpiX() / kMillimetresPerInch);
  // RunReader calls this before the window is shown, when the layouts may not have run yet.
  // Activating the outer one and then the inner one gives the text area its real size, which is
  // read next.
  layout()->activate();
  centralWidget()->layout()->activate();
  QSize size = text_->size();
  // A first start: a text size for the window's height.
  int comfortable = ComfortableFontSize(size.height());
  // Only when no text size is set and no window width is stored, and only to enlarge: a
  // comfortable size at or below kZoomDefaultSize leaves font.size at 0.
  if (!app_.font.size && app_.window.width <= 0 && comfortable > kZoomDefaultSize) app_.font.size = comfortable;
  OnCreate(app_, *this, size.width(), size.height());
  text_->SetViewReady();
  OnPaint(app_);
  ShowLessonTitle();
  text_->setFocus();
}

Surface* ReaderWindow::TextSurface() { return text_->TextSurface(); }

// repaint() paints before it returns, where update() would only queue the work, so the
// announcement and the title follow a text that is already drawn.
void ReaderWindow::RepaintNow() {
  text_->repaint();
  text_->AnnounceChanges();
  ShowLessonTitle();
}

// Every lesson shown ends in a repaint, so the title follows it there; it is
// worked out again only for another text, or when the day begun at
// nightfall came or went, which the clock decides.
void ReaderWindow::ShowLessonTitle() {
  const uint8_t* text = app_.articleView ? app_.articleView->text : nullptr;
  bool fromNightfall = ShowsTodayFromNightfall(app_);
  // The text is told apart by its address, not its content; the lesson number catches another
  // lesson's text at the same address.
  if (text == titledText_ && app_.currentLesson == titledLesson_ && fromNightfall == titledFromNightfall_ &&
      !windowTitle().isEmpty())
    return;
  titledText_ = text;
  titledLesson_ = app_.currentLesson;
  titledFromNightfall_ = fromNightfall;
  std::u16string note = fromNightfall ? tr(" (from nightfall)").toStdU16String() : std::u16string();
  std::u16string title = WindowTitle(text, note);
  QString shown = QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size()));
  if (shown != windowTitle()) setWindowTitle(shown);
}

// The trough pages by the rows a page moves.
void ReaderWindow::SetScrollBar(int last, int position) {
  // Before there is a view, a page counts as one row.
  if (scrollBar_) SetScrollBarState(scrollBar_, last, position, app_.articleView ? PageRows(*app_.articleView) : 1);
}

void ReaderWindow::SetCommandState(uint16_t command, bool enabled, bool checked) {
  auto it = bar_.actions.find(command);
  // A command without an action on the bar is passed over.
  if (it == bar_.actions.end()) return;
  it->second->setEnabled(enabled);
  if (it->second->isCheckable()) it->second->setChecked(checked);
}

// F3's "Not Found!" comes under its own title, not the program's.
Answer ReaderWindow::Ask(std::u16string_view text, std::u16string_view caption, QuestionButtons buttons,
                         QuestionIcon icon) {
  // The view handed on below points into this string, so it must live until the box has closed.
  std::u16string own = tr("Find Again").toStdU16String();
  return AskQuestion(this, text, caption == kSearchCaption ? std::u16string_view(own) : caption, buttons, icon);
}

void ReaderWindow::SetFullScreen(bool on) {
  // The exclusive or flips the full-screen bit alone, so a maximised window is still maximised
  // when it leaves full screen. The test before it matters: flipping when the state is already
  // right would undo it.
  if (on != isFullScreen()) setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void ReaderWindow::OpenAddress(std::string_view url) { OpenInShell(this, url); }

FontDialogEnd ReaderWindow::RunFontDialog(FontDescription& font) {
  // Without the qualifier the name would find this member, which hides the free function.
  bool ok = dovrel::RunFontDialog(this, TextSurface(), font) == DialogResult::kOk;
  return ok ? FontDialogEnd::kOk : FontDialogEnd::kCancelled;
}

void ReaderWindow::RunAboutBox() { dovrel::RunAboutBox(this); }

// Queued, so that the loop ends once the handler has returned; a request made
// before the loop runs ends it as soon as it starts.
void ReaderWindow::Quit(int code) {
  // The first code asked for stands: after Quit(0) and then Quit(3), QuitCode() is 0. RunReader
  // prefers it to the code that the event loop returns.
  if (quitCode_ < 0) quitCode_ = code;
  QMetaObject::invokeMethod(qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

std::optional<uint16_t> ReaderWindow::ChooseFromIndex(const AppState& app) {
  return RunIndexDialogOver(this, text_->size(), app);
}
SearchChoice ReaderWindow::ChooseSearch(SearchDialog& dialog) {
  SearchBox box(this, dialog);
  box.exec();
  // The answer is read from the model, which the box fills while it is open, so exec()'s own
  // result is not needed.
  return dialog.choice;
}

bool ReaderWindow::IsFullScreen() { return isFullScreen(); }

void ReaderWindow::SetColourTheme(ColourTheme theme) {
  text_->SetColourTheme(theme);
  ApplyInterfaceTheme(theme);
}

void ReaderWindow::CopyText(std::u32string_view text) {
  QGuiApplication::clipboard()->setText(QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
}

void ReaderWindow::OfferSelection(std::u32string_view text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The selection is the one a middle click pastes, kept apart from the clipboard that CopyText
  // fills. Platforms without it are left alone.
  if (clipboard->supportsSelection())
    clipboard->setText(QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())), QClipboard::Selection);
}

PrinterPages ReaderWindow::ChoosePrinter(std::u16string_view documentName) {
  return ChoosePrinterPages(this, documentName);
}

PdfPages ReaderWindow::ChoosePdfFile(uint16_t lesson, int32_t today) { return dovrel::ChoosePdfFile(this, lesson, today); }

void ReaderWindow::ReadWindowPlacement(WindowPlacement& placement) { placement = PlacementOf(*this, placement); }

// Commands from the bar, the full-screen bars, the history buttons and the catch-up bar meet here.
void ReaderWindow::RunCommand(uint16_t command) {
  OnCommand(app_, *this, command);
}

void ReaderWindow::closeEvent(QCloseEvent* event) {
  // Refusing the event keeps Qt from closing the window by itself. The end goes through OnDestroy,
  // as it does for the quit signals and the session's end in RunReader.
  event->ignore();
  OnDestroy(app_, *this);
}

void ReaderWindow::changeEvent(QEvent* event) {
  // This event comes both when the window gains and when it loses activation; isActiveWindow()
  // leaves only the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivate(app_, *this);
  // The desktop can change the state without a command, so the check mark follows the window
  // itself.
  if (event->type() == QEvent::WindowStateChange) SetCommandState(kCommandFullScreen, true, isFullScreen());
  QMainWindow::changeEvent(event);
}

void ReaderWindow::ConnectScrollBar() {
  ConnectScrollRequests(scrollBar_, this,
                        [this](ScrollAction action, int thumb) { OnScroll(app_, *this, action, thumb); });
}

}  // namespace dovrel
