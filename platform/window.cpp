/*
 * Gives the program window handles over Qt widgets: a record holds the state, a procedure answers
 * the messages, and Qt supplies the frame, the input and the screen. Creating a top-level window
 * looks up its class, builds a frame with a client widget inside, then sends the create message
 * and after it the size. Painting is deferred: invalidating only sets flags and wakes the loop,
 * the paint message draws on a backing image, and EndPaint has the client show it. Destruction has
 * two stages: DestroyOne marks the record dead and hides the frame, and ReleaseDestroyedWidgets
 * later frees image and widgets.
 */
#include "platform/window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <memory>

#include "platform/image_surface_qt.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/single_instance.h"
#include "platform/window_record.h"
#include "platform/window_widgets.h"

namespace {

struct WindowClass {
  std::u16string name;
  WindowProcedure procedure;
  // Read once, when a window is created, so windows that already exist keep the icon they had.
  QIcon icon;
};

// FindClass hands out pointers into this vector, and a later registration may move its elements.
// CreateTopLevelWindow therefore reads its class for the last time before it sends the create
// message, whose handler may register more classes.
std::vector<WindowClass>& Classes() {
  static std::vector<WindowClass> classes;
  return classes;
}

std::vector<Window*>& Graveyard() {
  static std::vector<Window*> g;
  return g;
}

WindowClass* FindClass(const std::u16string& name) {
  for (WindowClass& c : Classes())
    if (CompareTextIgnoringCase(c.name.c_str(), name.c_str()) == 0) return &c;
  return nullptr;
}

bool Alive(Window* w) { return w && !w->destroyed; }

// The frame is a QPointer, which becomes null when Qt deletes the widget, so this also rejects a
// live record whose widget has gone.
bool HasFrame(Window* w) { return Alive(w) && w->frame; }

int ScrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// Each of the four values falls back on its own, and a defaulted position centres the size chosen
// just before. On an available area of 1920 x 1080 at 0, 0, all defaults give 480 x 720 at 720,
// 180; without a screen, 1024 x 768 gives 480 x 691 at 272, 38.
QRect DefaultGeometry(int32_t x, int32_t y, int32_t width, int32_t height) {
  QRect screen(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
  int w = width == kDefaultPlacement ? std::min(480, screen.width()) : width;
  int h = height == kDefaultPlacement ? std::min(720, screen.height() * 9 / 10) : height;
  int left = x == kDefaultPlacement ? screen.left() + (screen.width() - w) / 2 : x;
  int top = y == kDefaultPlacement ? screen.top() + (screen.height() - h) / 2 : y;
  return QRect(left, top, w, h);
}

void MakeScrollBar(Window* w, bool inClient) {
  QWidget* parent = inClient ? w->client.data() : w->frame.data();
  w->scrollBar = new QScrollBar(Qt::Vertical, parent);
  w->scrollBar->setRange(0, 0);
  w->scrollBar->setFocusPolicy(Qt::NoFocus);
  ConnectScrollBar(w);
  // A new child widget counts as hidden until it is shown, and LayOutFrame reserves no room for a
  // hidden bar, so this must come before the layout.
  w->scrollBar->show();
  LayOutFrame(w);
}

void DestroyOne(Window* w);

// The owned windows are collected first because DestroyOne erases from LiveWindows, which would
// upset a loop running over it. One that dies meanwhile through another's procedure is skipped by
// the check in DestroyOne.
void DestroyOwned(Window* owner) {
  std::vector<Window*> owned;
  for (Window* w : LiveWindows())
    if (w->parent == owner) owned.push_back(w);
  for (Window* w : owned) DestroyOne(w);
}

void DestroyOne(Window* w) {
  if (!Alive(w)) return;
  // Owned windows go first, so their procedures still find a live owner when the destroy message
  // reaches them.
  DestroyOwned(w);
  if (w->kind == WindowKind::Dialog && !w->dialogEnded) {
    // A dialog destroyed before it ended gets result 0, and the wake-up lets a modal loop waiting
    // for input notice the end.
    w->dialogEnded = true;
    w->dialogResult = 0;
    WakeDialogLoop();
  }
  // Sent before the record is marked dead: the procedure can still query the window and draw on it
  // while it cleans up.
  if (w->procedure) SendMessage(w, kMsgDestroy, 0, 0);
  w->destroyed = true;
  // Hidden only, not deleted: the call may come from an event handler of this very widget, as when
  // closeEvent leads here.
  if (w->frame) w->frame->hide();
  std::vector<Window*>& live = LiveWindows();
  live.erase(std::remove(live.begin(), live.end(), w), live.end());
  Graveyard().push_back(w);
}

}  // namespace

// --- records -------------------------------------------------------------

std::vector<Window*>& LiveWindows() {
  static std::vector<Window*> windows;
  return windows;
}

// Records outlive their windows, so that a handle kept after destruction is
// still safe to pass: every operation then finds a dead window and does nothing.
std::vector<std::unique_ptr<Window>>& AllRecords() {
  static std::vector<std::unique_ptr<Window>> records;
  return records;
}

// The pointer stays good when the vector of records grows, since only the unique_ptr moves and not
// the record it owns.
Window* NewWindow(WindowKind kind) {
  AllRecords().push_back(std::make_unique<Window>());
  Window* w = AllRecords().back().get();
  w->kind = kind;
  LiveWindows().push_back(w);
  return w;
}

// Only an exact match counts; parents are not searched. The widgets of a destroyed window give
// none, as its record has left the live list.
Window* WindowOfWidget(const QWidget* widget) {
  if (!widget) return nullptr;
  for (Window* w : LiveWindows())
    if (w->frame == widget || w->client == widget) return w;
  return nullptr;
}

QString ToQString(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }
QString ToQString(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
std::u16string FromQString(const QString& text) { return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), text.size()); }

// With capacity 4, "Hello" is stored as "Hel" and a 0, and 3 is returned. Without a buffer or with
// no capacity nothing is written, not even the 0.
int CopyText(const QString& text, char16_t* buffer, int capacity) {
  if (!buffer || capacity <= 0) return 0;
  int n = static_cast<int>(std::min<qsizetype>(text.size(), capacity - 1));
  for (int i = 0; i < n; ++i) buffer[i] = text[i].unicode();
  buffer[n] = 0;
  return n;
}

// Does nothing until GetWindowSurface has made the image. The size is kept to at least 1 x 1, so a
// client squeezed to nothing still has an image.
void FitSurface(Window* w) {
  if (!w->image || !w->client) return;
  QSize size = w->client->size().expandedTo(QSize(1, 1));
  ResizeImageSurface(w->image, size.width(), size.height(), w->client->devicePixelRatioF());
}

void SendSizeIfChanged(Window* w) {
  if (!Alive(w) || !w->client || !w->ready) return;
  int width = w->client->width(), height = w->client->height();
  if (width == w->sentWidth && height == w->sentHeight) return;
  // Remembered before sending, so that a procedure which resizes or shows the window from its size
  // handler doesn't get the same size again. The initial -1 makes the first call send in any case.
  w->sentWidth = width;
  w->sentHeight = height;
  SendMessage(w, kMsgSize, 0, static_cast<intptr_t>(MakeParam(static_cast<uint16_t>(width), static_cast<uint16_t>(height))));
}

// The client fills the frame but for a scroll bar of the window's own at the
// right; a scroll bar made later for a dialog lies over the client's edge.
void LayOutFrame(Window* w) {
  if (!HasFrame(w) || !w->client) return;
  if (w->kind == WindowKind::TopLevel) {
    QSize frame = w->frame->size();
    // isHidden rather than isVisible: a bar inside a frame not yet on screen is not visible but
    // must still get its room. With a frame 480 wide and a bar of 16, the client gets 464 and the
    // bar starts at 464.
    int bar = w->scrollBar && !w->scrollBar->isHidden() ? ScrollBarWidth() : 0;
    w->client->setGeometry(0, 0, std::max(0, frame.width() - bar), frame.height());
    if (bar) w->scrollBar->setGeometry(frame.width() - bar, 0, bar, frame.height());
  } else if (w->scrollBar) {
    int bar = ScrollBarWidth();
    w->scrollBar->setGeometry(w->client->width() - bar, 0, bar, w->client->height());
  }
}

// No message is queued here, only a flag set, so several invalidations before the next paint merge
// into one. WindowWaitingForPaint is what finds the flag.
void QueueAndWakeForPaint(Window* w) {
  w->paintPending = true;
  WakeMessageLoop();
}

void ReleaseDestroyedWidgets() {
  std::vector<Window*> dead;
  // Taking the whole list first leaves the graveyard free for windows destroyed while these are
  // released; they wait for the next call.
  dead.swap(Graveyard());
  for (Window* w : dead) {
    if (w->image) DestroyImageSurface(w->image);
    w->image = nullptr;
    ReleaseToolBarParts(w);
    // A control's frame inside a dialog belongs to its Qt parent and is deleted with it. Deleting
    // a frame here takes its client and scroll bar along as its children.
    if (w->frame && (w->kind == WindowKind::TopLevel || w->kind == WindowKind::Dialog || !w->frame->parent()))
      delete w->frame.data();
  }
}

// --- classes and top-level windows ----------------------------------------

int RegisterWindowClass(const char16_t* className, WindowProcedure procedure) {
  if (!className || !*className || !procedure) return -1;
  // Registering the same name and procedure again succeeds and changes nothing. Names are compared
  // without regard to case.
  if (const WindowClass* c = FindClass(className)) return c->procedure == procedure ? 0 : -1;
  Classes().push_back(WindowClass{className, procedure, QIcon()});
  return 0;
}

int SetWindowClassIcon(const char16_t* className, uint16_t iconId) {
  WindowClass* c = className ? FindClass(className) : nullptr;
  const ResourceEntry* e = FindResource(kResourceIconGroup, iconId);
  if (!c || !e) return -1;
  QImage image = QImage::fromData(e->bytes, static_cast<int>(e->size));
  if (image.isNull()) return -1;
  c->icon = QIcon(QPixmap::fromImage(image));
  return 0;
}

Window* CreateTopLevelWindow(const char16_t* className, const char16_t* title, uint32_t style, int32_t x, int32_t y,
                             int32_t width, int32_t height, Window* parent) {
  const WindowClass* c = className ? FindClass(className) : nullptr;
  // Widgets need a QApplication; the cast gives null when there is no application object or one of
  // a lesser type.
  if (!c || !qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  Window* w = NewWindow(WindowKind::TopLevel);
  w->className = c->name;
  w->title = title ? title : u"";
  w->procedure = c->procedure;
  // This ownership lives in the record alone: the frame gets no Qt parent, and DestroyOwned is
  // what takes the window down with its owner.
  w->parent = Alive(parent) ? parent : nullptr;
  w->style = style;
  TopLevelFrame* frame = new TopLevelFrame(w);
  w->frame = frame;
  w->client = new ClientWidget(w, frame);
  // Focus given to the frame passes to the client, whose handlers turn keys into messages.
  frame->setFocusProxy(w->client);
  frame->setWindowTitle(ToQString(w->title));
  if (!c->icon.isNull()) frame->setWindowIcon(c->icon);
  frame->setGeometry(DefaultGeometry(x, y, width, height));
  if (style & kStyleVerticalScrollBar) MakeScrollBar(w, false);
  LayOutFrame(w);
  if (SendMessage(w, kMsgCreate, 0, 0) == -1) {
    // The refused window goes through normal destruction, so its procedure still gets a destroy
    // message after returning -1.
    DestroyWindow(w);
    return nullptr;
  }
  // Qt holds back resize events until a widget is shown, so the first size is sent by hand. The
  // event that follows on showing finds the size unchanged and sends nothing.
  SendSizeIfChanged(w);
  if (style & kStyleVisible) ShowWindow(w);
  StartInstanceChannel();
  return w;
}

Window* FindLocalTopLevel(const std::u16string& className, const std::u16string& title) {
  for (Window* w : LiveWindows())
    if (w->kind == WindowKind::TopLevel && CompareTextIgnoringCase(w->className.c_str(), className.c_str()) == 0 && w->title == title)
      return w;
  return nullptr;
}

// A match in this process wins; the running copy is asked only when there is none.
Window* FindTopLevelWindow(const char16_t* className, const char16_t* title) {
  std::u16string cls = className ? className : u"", text = title ? title : u"";
  if (Window* w = FindLocalTopLevel(cls, text)) return w;
  return FindWindowOfRunningCopy(cls, text);
}

bool IsRemoteWindow(Window* w) { return w && (w->kind == WindowKind::Remote || w->kind == WindowKind::RemoteOther); }

Window* GetForegroundWindow() {
  QWidget* active = QApplication::activeWindow();
  if (Window* w = WindowOfWidget(active)) return w;
  return ForegroundWindowOfRunningCopy();
}

Window* GetParentWindow(Window* w) { return w && !w->destroyed ? w->parent : nullptr; }

void BringWindowForward(Window* w) {
  if (IsRemoteWindow(w)) {
    BringRunningCopyForward(w);
    return;
  }
  if (!HasFrame(w)) return;
  QWidget* top = w->frame->window();
  if (top->isMinimized()) top->showNormal();
  top->show();
  top->raise();
  top->activateWindow();
}

void ShowWindow(Window* w) {
  if (!HasFrame(w)) return;
  w->frame->show();
  if (w->kind == WindowKind::TopLevel) w->frame->activateWindow();
  SendSizeIfChanged(w);
}

void HideWindow(Window* w) {
  if (HasFrame(w)) w->frame->hide();
}

bool IsWindowVisible(Window* w) { return HasFrame(w) && w->frame->isVisible(); }

void SetWindowFullScreen(Window* w, bool fullScreen) {
  if (!HasFrame(w) || w->kind != WindowKind::TopLevel) return;
  // Leaving is done only from full screen, as showNormal would otherwise also undo a maximized
  // window.
  if (fullScreen) w->frame->showFullScreen();
  else if (w->frame->isFullScreen()) w->frame->showNormal();
}

bool IsWindowFullScreen(Window* w) { return HasFrame(w) && w->frame->isFullScreen(); }

PixelRect GetWindowRect(Window* w) {
  if (!HasFrame(w)) return PixelRect{0, 0, 0, 0};
  QRect r = w->frame->isWindow() ? w->frame->frameGeometry() : w->frame->geometry();
  // Right and bottom are exclusive: left 10 and width 100 give 110, where QRect::right() would
  // give 109.
  return PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

PixelRect GetClientRect(Window* w) {
  if (!HasFrame(w)) return PixelRect{0, 0, 0, 0};
  QWidget* c = w->client ? w->client.data() : w->frame.data();
  return PixelRect{0, 0, c->width(), c->height()};
}

void MoveWindow(Window* w, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint) {
  if (!HasFrame(w)) return;
  width = std::max(0, width);
  height = std::max(0, height);
  if (w->frame->isWindow()) {
    // Outer rectangle as given: the frame's decorations come off the client.
    QRect outer = w->frame->frameGeometry(), inner = w->frame->geometry();
    // With the outer rectangle 500 x 400 at 100, 100 and the inner one 484 x 361 at 108, 131, a
    // move to 0, 0 at 500 x 400 places the inner one at 8, 31 with 484 x 361 again.
    int dx = inner.left() - outer.left(), dy = inner.top() - outer.top();
    int extraW = outer.width() - inner.width(), extraH = outer.height() - inner.height();
    w->frame->setGeometry(x + dx, y + dy, std::max(1, width - extraW), std::max(1, height - extraH));
  } else {
    w->frame->setGeometry(x, y, width, height);
  }
  LayOutFrame(w);
  SendSizeIfChanged(w);
  if (repaint) InvalidateWindow(w, nullptr, true);
}

// --- painting ------------------------------------------------------------

void InvalidateWindow(Window* w, const PixelRect*, bool erase) {
  if (!Alive(w)) return;
  // Controls and tool bars repaint through Qt's own update; the others wait for a paint message.
  // Either way the whole window is repainted, whatever rectangle was passed.
  if (w->kind == WindowKind::Control || w->kind == WindowKind::ToolBar) {
    if (w->frame) w->frame->update();
    return;
  }
  if (!w->client) return;
  // An erase request sticks until the next BeginPaint; a later call without erase doesn't cancel
  // it.
  w->erasePending = w->erasePending || erase;
  QueueAndWakeForPaint(w);
}

void UpdateWindowNow(Window* w) {
  if (Alive(w) && w->paintPending && IsWindowVisible(w)) SendMessage(w, kMsgPaint, 0, 0);
}

Surface* BeginPaint(Window* w) {
  Surface* surface = GetWindowSurface(w);
  if (!surface) return nullptr;
  bool erase = w->erasePending;
  // Both flags are cleared before the erase message, so an invalidation made by its handler
  // survives and leads to another paint. If paintPending stayed set, WindowWaitingForPaint would
  // go on reporting the window.
  w->paintPending = false;
  w->erasePending = false;
  if (erase) SendMessage(w, kMsgEraseBackground, reinterpret_cast<uintptr_t>(surface), 0);
  return surface;
}

void EndPaint(Window* w) {
  if (Alive(w) && w->client) w->client->update();
}

Surface* GetWindowSurface(Window* w) {
  if (!HasFrame(w)) return nullptr;
  if (!w->image) {
    QWidget* shown = w->client ? w->client.data() : w->frame.data();
    QSize size = shown->size().expandedTo(QSize(1, 1));
    w->image = CreateImageSurface(size.width(), size.height(), shown->devicePixelRatioF());
    if (!w->image) return nullptr;
    // The image can outlive the widget, so the listener holds a QPointer and tests it. Drawing
    // during a control's own draw request asks for no further repaint.
    QPointer<QWidget> target(shown);
    SetSurfaceChangeListener(w->image, [w, target](const QRect& r) {
      if (target && !w->drawingItself) target->update(r.adjusted(-1, -1, 1, 1));
    });
  }
  return w->image;
}

void ReleaseWindowSurface(Window*, Surface*) {}

// The oldest waiting window comes first. Hidden ones are passed over but keep their flag, so they
// paint once shown.
Window* WindowWaitingForPaint() {
  for (Window* w : LiveWindows())
    if (w->paintPending && w->client && w->frame && w->frame->isVisible()) return w;
  return nullptr;
}

// --- lifetime and messages ----------------------------------------------

void DestroyWindow(Window* w) { DestroyOne(w); }

bool IsWindowAlive(Window* w) { return Alive(w); }

intptr_t DefaultProcedure(Window* w, uint32_t message, uintptr_t first, intptr_t) {
  if (!Alive(w)) return 0;
  switch (message) {
    case kMsgClose:
      // A closed dialog gets a posted cancel command instead, so its procedure can end it the way
      // its Cancel button would.
      if (w->kind == WindowKind::Dialog) PostMessage(w, kMsgCommand, kCommandCancel, 0);
      else DestroyWindow(w);
      return 0;
    case kMsgPaint:
      // Even with nothing to draw, this pair is needed: BeginPaint takes back the pending flag.
      BeginPaint(w);
      EndPaint(w);
      return 0;
    case kMsgEraseBackground: {
      Surface* s = reinterpret_cast<Surface*>(first);
      if (!s) return 0;
      QColor c = w->kind == WindowKind::Dialog ? w->client->palette().color(QPalette::Window) : QColor(Qt::white);
      Brush* brush = CreateSolidBrush(MakeColour(c.red(), c.green(), c.blue()));
      FillRect(s, GetClientRect(w), brush);
      DeleteBrush(brush);
      return 1;
    }
    default:
      return 0;
  }
}

intptr_t SendMessage(Window* w, uint32_t message, uintptr_t first, intptr_t second) {
  if (IsRemoteWindow(w)) return SendToRunningCopy(w, message, first, second);
  // A dead window's procedure is reached by the destroy message only. The call runs on the
  // caller's stack, so the window may be dead when it returns.
  if (!w || !w->procedure || (w->destroyed && message != kMsgDestroy)) return 0;
  if (w->kind == WindowKind::Dialog) {
    intptr_t handled = w->procedure(w, message, first, second);
    // A dialog procedure's 0 means "not handled", so the default handling supplies the result.
    return handled ? handled : DialogDefault(w, message, first, second);
  }
  return w->procedure(w, message, first, second);
}

bool PostMessage(Window* w, uint32_t message, uintptr_t first, intptr_t second) {
  if (IsRemoteWindow(w)) {
    SendToRunningCopy(w, message, first, second);
    return true;
  }
  // A null window is accepted and queued as a message for no window; a remote one was already sent
  // above, without queueing.
  if (w && w->destroyed) return false;
  QueueMessage(Message{w, message, first, second, 0, 0});
  return true;
}

// --- scroll bar and text -------------------------------------------------

void SetVerticalScrollBar(Window* w, int32_t maximum, int32_t position) {
  if (!HasFrame(w) || !w->client) return;
  if (!w->scrollBar) MakeScrollBar(w, w->kind != WindowKind::TopLevel);
  QScrollBar* bar = w->scrollBar;
  maximum = std::max(0, maximum);
  // The range must precede the value, which Qt clips to the current range: going from maximum 10
  // to 50 with position 30, the reverse order would leave the thumb at 10. Setting the value
  // raises no scroll message, as ConnectScrollBar listens only to user actions and releases.
  bar->setRange(0, maximum);
  bar->setValue(std::clamp(position, 0, maximum));
  bar->setEnabled(maximum > 0);
  if (bar->isHidden()) {
    bar->show();
    LayOutFrame(w);
  }
  bar->update();
}

int32_t GetVerticalScrollPosition(Window* w) { return HasFrame(w) && w->scrollBar ? w->scrollBar->value() : 0; }

int32_t GetVerticalScrollMaximum(Window* w) { return HasFrame(w) && w->scrollBar ? w->scrollBar->maximum() : 0; }

void SetWindowText(Window* w, const char16_t* text) {
  if (!HasFrame(w)) return;
  if (w->kind == WindowKind::TopLevel || w->kind == WindowKind::Dialog) {
    // FindLocalTopLevel compares this copy, not the widget's title, so the two must change
    // together.
    w->title = text ? text : u"";
    w->frame->setWindowTitle(ToQString(w->title));
    return;
  }
  SetControlTextOf(w, ToQString(text));
}
