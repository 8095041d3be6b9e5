/*
 * Runs modal dialogs on Qt widgets. Template text is parsed, BuildDialog turns it into a Window
 * with a DialogFrame, a client and controls, and RunModal pumps messages until EndDialog marks the
 * dialog as ended. The frame never decides anything itself: its keys, close button and OK button
 * only post commands, and the dialog procedure answers them. Controls are found by walking the
 * live windows for children of the dialog, and template sizes become pixels through
 * GetDialogBaseUnits.
 */
#include "platform/dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include <string>

#include "platform/dialog_frame.h"
#include "platform/dialog_template.h"
#include "platform/message_loop.h"
#include "platform/resources.h"
#include "platform/window_record.h"
#include "platform/window_widgets.h"

namespace {

// The override counts only while both figures are above 0; otherwise the application font is
// measured.
int g_unitsX = 0, g_unitsY = 0;
constexpr int kRowMargin = 6;


// Posted rather than sent, so the procedure runs from RunModal's loop after the Qt event handler
// has returned, not inside it.
void PostCommand(Window* dialog, uint16_t command) {
  PostMessage(dialog, kMsgCommand, MakeParam(command, kNotifyClicked), 0);
}

// Multiplies before dividing, so a fraction is dropped only once: x 10 with a base of 7 gives 70 /
// 4 = 17. Position and size are cut separately, so a right edge can fall a pixel short of the
// converted sum. The parser's limit of 32767 times a 16-bit base still fits in 32 bits.
QRect ToPixels(const ControlTemplate& c) {
  uint32_t units = GetDialogBaseUnits();
  int bx = LowWord(units), by = HighWord(units);
  return QRect(c.x * bx / 4, c.y * by / 8, c.width * bx / 4, c.height * by / 8);
}

// Goes by the order of LiveWindows, and only direct children count. Controls whose widget refuses
// focus are passed over.
Window* FirstFocusable(Window* dialog) {
  for (Window* w : LiveWindows())
    if (w->parent == dialog && w->kind == WindowKind::Control && w->frame && w->frame->focusPolicy() != Qt::NoFocus)
      return w;
  return nullptr;
}

Window* BuildDialog(const DialogTemplate& t, Window* owner, WindowProcedure procedure) {
  Window* w = NewWindow(WindowKind::Dialog);
  w->title = t.caption;
  w->procedure = procedure;
  // A dead or remote owner is dropped, and the dialog then runs without a parent.
  w->parent = owner && IsWindowAlive(owner) && !IsRemoteWindow(owner) ? owner : nullptr;
  // Stays false until RunModal has sent the initialise message.
  w->ready = false;
  QWidget* parentWidget = w->parent && w->parent->frame ? w->parent->frame->window() : nullptr;
  auto* frame = new DialogFrame(w, parentWidget);
  w->frame = frame;
  w->client = new ClientWidget(w, frame);
  frame->setWindowTitle(ToQString(t.caption));
  frame->setWindowModality(Qt::ApplicationModal);
  uint32_t units = GetDialogBaseUnits();
  // With base units of 8 and 16, a 160 by 100 template gives a client of 320 by 200 pixels.
  QSize client(t.width * LowWord(units) / 4, t.height * HighWord(units) / 8);
  // The button has to exist before FitClient, because RowHeight is 0 without it and the frame
  // would come out one row too short.
  if (t.okButton) frame->AddOkButton();
  frame->FitClient(client);
  for (const ControlTemplate& c : t.controls) CreateControl(w, c, ToPixels(c));
  return w;
}

// Initialises the dialog while it is still hidden, then loops. A procedure that ends the dialog
// during initialisation gets its result returned without the frame being shown or a message being
// read. If the loop stops for another reason, such as a quit message, the result is 0. The window
// is destroyed here, not in EndDialog.
intptr_t RunModal(Window* w, intptr_t parameter) {
  Window* focus = FirstFocusable(w);
  // The message is sent before dialogEnded is tested, since the procedure may set it. With no
  // focusable control the dialog itself takes the focus.
  if (SendMessage(w, kMsgInitDialog, reinterpret_cast<uintptr_t>(focus), parameter) && !w->dialogEnded)
    SetFocusWindow(focus ? focus : w);
  w->ready = true;
  if (!w->dialogEnded && IsWindowAlive(w)) {
    w->frame->show();
    w->frame->activateWindow();
    SendSizeIfChanged(w);
  }
  Message m;
  while (!w->dialogEnded && IsWindowAlive(w)) {
    int got = GetNextMessage(&m);
    if (got <= 0) {
      if (got == 0) PostQuit(static_cast<int>(m.first));  // the outer loop must see it too
      break;
    }
    TranslateKeyMessage(m);
    DispatchMessage(m);
  }
  intptr_t result = w->dialogEnded ? w->dialogResult : 0;
  DestroyWindow(w);
  return result;
}

}  // namespace

// --- the frame ------------------------------------------------------------

DialogFrame::DialogFrame(Window* dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
  setSizeGripEnabled(false);
}

// A second call changes nothing, so the template and SetUpShellDialog can both ask for the button.
void DialogFrame::AddOkButton() {
  if (ok_) return;
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setAutoDefault(false);
  // Tab reaches the button, but a click on it leaves the focus in the control being used.
  ok_->setFocusPolicy(Qt::TabFocus);
  Window* dialog = dialog_;
  connect(ok_, &QPushButton::clicked, this, [dialog] { PostCommand(dialog, kCommandOk); });
  ok_->show();
  // Keeps the client at its present size and makes the frame taller by the new row.
  if (dialog_->client) FitClient(dialog_->client->size());
}

int DialogFrame::RowHeight() const { return ok_ ? ok_->sizeHint().height() + 2 * kRowMargin : 0; }

void DialogFrame::FitClient(const QSize& client) {
  resize(client.width(), client.height() + RowHeight());
  if (!isVisible()) resizeEvent(nullptr);  // lay out now: a hidden frame hears of its size only when shown
}

// Gives the client everything above the row. With a frame of 300 by 236 and a row of 36, the
// client is 300 by 200 and the button's top is at 206. The event is not read, which is why
// FitClient can pass null.
void DialogFrame::resizeEvent(QResizeEvent*) {
  int row = RowHeight();
  if (dialog_->client) dialog_->client->setGeometry(0, 0, width(), std::max(0, height() - row));
  if (ok_) {
    QSize hint = ok_->sizeHint();
    ok_->setGeometry(width() - hint.width() - kRowMargin, height() - row + kRowMargin, hint.width(), hint.height());
  }
  LayOutFrame(dialog_);
}

// Enter and Escape stop here. QDialog's own Escape handling would close the frame without the
// procedure having a say.
void DialogFrame::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: PostCommand(dialog_, kCommandOk); return;
    case Qt::Key_Escape: PostCommand(dialog_, kCommandCancel); return;
    default: QDialog::keyPressEvent(event);
  }
}

void DialogFrame::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the frame open until the procedure calls EndDialog in answer to
  // Cancel.
  event->ignore();
  if (!dialog_->destroyed) PostCommand(dialog_, kCommandCancel);
}

void DialogFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) SendActivation(dialog_, isActiveWindow());
  QDialog::changeEvent(event);
}

// --- running dialogs ------------------------------------------------------

intptr_t RunDialogFromText(const char* templateText, Window* owner, WindowProcedure procedure, intptr_t parameter) {
  DialogTemplate t;
  // Widgets need a full QApplication, so a missing or console-only application object is refused
  // before any window is made.
  if (!templateText || !procedure || !qobject_cast<QApplication*>(QCoreApplication::instance()) ||
      ParseDialogTemplate(templateText, &t) != 0)
    return -1;
  return RunModal(BuildDialog(t, owner, procedure), parameter);
}

intptr_t RunDialog(uint16_t templateId, Window* owner, WindowProcedure procedure, intptr_t parameter) {
  const ResourceEntry* e = FindResource(kResourceDialog, templateId);
  if (!e) return -1;
  // The size bounds the copy, so the resource needs no closing 0. The text is then passed on as a
  // C string and ends at its first 0 byte.
  std::string text(reinterpret_cast<const char*>(e->bytes), e->size);
  return RunDialogFromText(text.c_str(), owner, procedure, parameter);
}

// Only records the result and hides the frame; RunModal still uses the window and destroys it once
// its loop ends. A repeated call before that replaces the result.
void EndDialog(Window* dialog, intptr_t result) {
  if (!dialog || dialog->kind != WindowKind::Dialog || dialog->destroyed) return;
  dialog->dialogEnded = true;
  dialog->dialogResult = result;
  if (dialog->frame) dialog->frame->hide();
  // The loop may be waiting for a message and would otherwise not notice that dialogEnded has
  // changed.
  WakeDialogLoop();
}

intptr_t DialogDefault(Window* dialog, uint32_t message, uintptr_t first, intptr_t second) {
  switch (message) {
    case kMsgPaint:
    case kMsgEraseBackground:
    case kMsgClose:
      return DefaultProcedure(dialog, message, first, second);
    default:
      return 0;
  }
}

void SetUpShellDialog(Window* dialog, uint32_t flags) {
  if (!dialog || dialog->kind != WindowKind::Dialog || !dialog->frame || !(flags & kDialogSetUpDoneButton)) return;
  // The cast relies on each window of kind Dialog having a DialogFrame, as BuildDialog gives it.
  static_cast<DialogFrame*>(dialog->frame.data())->AddOkButton();
}

// --- controls by number, text, focus ---------------------------------------

Window* GetDialogControl(Window* dialog, int32_t id) {
  // Negative numbers are refused because -1 marks controls that are never addressed, and several
  // may carry it. Among equal numbers the first live window wins.
  if (!dialog || id < 0) return nullptr;
  for (Window* w : LiveWindows())
    if (w->parent == dialog && w->kind == WindowKind::Control && w->controlId == id) return w;
  return nullptr;
}

int32_t GetControlId(Window* control) { return control ? control->controlId : -1; }

int GetWindowText(Window* w, char16_t* buffer, int capacity) {
  if (!buffer || capacity <= 0) return 0;
  // Terminated before the window is checked, so a failed call still leaves an empty string.
  buffer[0] = 0;
  if (!IsWindowAlive(w)) return 0;
  return CopyText(w->kind == WindowKind::Control ? ControlTextOf(w) : ToQString(w->title), buffer, capacity);
}

int GetControlText(Window* dialog, int32_t id, char16_t* buffer, int capacity) {
  Window* control = GetDialogControl(dialog, id);
  if (!control) {
    if (buffer && capacity > 0) buffer[0] = 0;
    return 0;
  }
  return GetWindowText(control, buffer, capacity);
}

void SetControlText(Window* dialog, int32_t id, const char16_t* text) {
  if (Window* control = GetDialogControl(dialog, id)) SetControlTextOf(control, ToQString(text));
}

void SetFocusWindow(Window* w) {
  if (!IsWindowAlive(w) || !w->frame) return;
  QWidget* target = w->client ? w->client.data() : w->frame.data();
  target->setFocus(Qt::OtherFocusReason);
}

Window* GetFocusWindow() {
  // The focus may sit on a widget inside a control, so this climbs through the parents to the
  // nearest one that belongs to a Window.
  for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
    if (Window* w = WindowOfWidget(f)) return w;
  return nullptr;
}

// --- units and metrics ----------------------------------------------------

// The dialog font's average letter width and its height, as the handheld
// measured its dialog font.
uint32_t GetDialogBaseUnits() {
  if (g_unitsX > 0 && g_unitsY > 0) return static_cast<uint32_t>(MakeParam(g_unitsX, g_unitsY));
  QFontMetrics metrics(QApplication::font());
  int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Rounds the average over 52 letters: a total of 390 gives 15 per pair, then (15 + 1) / 2 = 8.
  int x = (letters / 26 + 1) / 2;
  return static_cast<uint32_t>(MakeParam(static_cast<uint16_t>(std::max(1, x)),
                                         static_cast<uint16_t>(std::max(1, metrics.height()))));
}

void OverrideDialogBaseUnits(int horizontal, int vertical) {
  g_unitsX = horizontal;
  g_unitsY = vertical;
}

int GetSystemMetric(SystemMetric metric) {
  switch (metric) {
    case kMetricVerticalScrollBarWidth: return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    case kMetricEdgeWidth:
    case kMetricEdgeHeight: return 2;
  }
  return 0;
}
