/*
 * Turns Qt events into the program's messages and shows the backing image on screen. Keys, pen and
 * wheel are queued for the message loop, while close, activation, size and scrolling call the
 * procedure at once. A resize runs from the frame to the client: the frame's layout resizes the
 * client, which refits the image, invalidates it and reports the new size. Widgets live on for a
 * while after their window is destroyed, so handlers that call the procedure check for that first.
 */
#include "platform/window_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/key_codes.h"
#include "platform/image_surface_qt.h"
#include "platform/window_record.h"

namespace {

void PostKey(Window* window, uint32_t message, const QKeyEvent& event) {
  uint8_t modifiers = ModifiersOf(event.modifiers());
  // The message is switched before the character is worked out, so the test below has to accept
  // both kinds of key-down.
  if (modifiers & kModAlt) message = message == kMsgKeyDown ? kMsgSystemKeyDown : kMsgSystemKeyUp;
  QString text = event.text();
  // Only a single UTF-16 unit from 0x20 up counts as a character: "a" is passed on, while Return
  // or a character needing two units gives 0. Releases carry 0 too.
  char16_t character = message == kMsgKeyDown || message == kMsgSystemKeyDown
                           ? (text.size() == 1 && text[0].unicode() >= 0x20 ? text[0].unicode() : 0)
                           : 0;
  QueueMessage(Message{window, message, VirtualKeyOf(event), 1, modifiers, character});
}

intptr_t PositionParam(const QPointF& p) {
  // A drag can leave the client at the left or top with the button held. Without the clamp, -3
  // would turn into 65533 in 16 bits.
  int x = std::max(0, static_cast<int>(p.x())), y = std::max(0, static_cast<int>(p.y()));
  return static_cast<intptr_t>(MakeParam(static_cast<uint16_t>(x), static_cast<uint16_t>(y)));
}

bool IsDialogKey(const QKeyEvent& e) {
  return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter || e.key() == Qt::Key_Escape;
}

}  // namespace

ClientWidget::ClientWidget(Window* window, QWidget* parent) : QWidget(parent), window_(window) {
  setFocusPolicy(Qt::StrongFocus);
  // The backing image covers the client, so Qt needn't clear the background before each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBackingImage(Window* window, QWidget* widget) {
  QPainter painter(widget);
  if (!window->image) {
    painter.fillRect(widget->rect(), Qt::white);
    return;
  }
  const QImage& image = ImageOfSurface(window->image);
  // The image is measured in device pixels and the painter works in logical ones: 960 pixels at
  // ratio 2 are drawn 480 wide.
  double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
  painter.drawImage(QRectF(0, 0, image.width() / ratio, image.height() / ratio), image);
}

void ClientWidget::paintEvent(QPaintEvent*) { PaintBackingImage(window_, this); }

// On a screen of another pixel ratio the image is made anew at that ratio.
bool ClientWidget::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal && !window_->destroyed) {
    FitSurface(window_);
    InvalidateWindow(window_, nullptr, true);
  }
  return QWidget::event(event);
}

void ClientWidget::resizeEvent(QResizeEvent*) {
  if (window_->destroyed) return;
  // The image is refitted before the size message goes out, so a procedure that draws in answer to
  // it finds a surface of the new size.
  FitSurface(window_);
  LayOutToolBars(window_);
  InvalidateWindow(window_, nullptr, true);
  SendSizeIfChanged(window_);
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
  if (window_->kind == WindowKind::Dialog && IsDialogKey(*event)) {
    event->ignore();  // the dialog frame turns these into OK and Cancel
    return;
  }
  PostKey(window_, kMsgKeyDown, *event);
}

void ClientWidget::keyReleaseEvent(QKeyEvent* event) {
  if (window_->kind == WindowKind::Dialog && IsDialogKey(*event)) {
    event->ignore();
    return;
  }
  PostKey(window_, kMsgKeyUp, *event);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  QueueMessage(Message{window_, kMsgPenDown, 1, PositionParam(event->position()), 0, 0});
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QueueMessage(Message{window_, kMsgPenUp, 0, PositionParam(event->position()), 0, 0});
}

// A notch of the wheel moves as many rows as the desktop asks, each as the
// arrow key would.
void ClientWidget::wheelEvent(QWheelEvent* event) {
  // Fine-grained wheels and touchpads send less than the 120 of a full notch, so the rest is
  // carried over: three steps of 50 make one notch and leave 30.
  wheelRest_ += event->angleDelta().y();
  int lines = QApplication::wheelScrollLines();
  while (wheelRest_ >= 120 || wheelRest_ <= -120) {
    uint16_t key = wheelRest_ > 0 ? kKeyUp : kKeyDown;
    wheelRest_ += wheelRest_ > 0 ? -120 : 120;
    for (int i = 0; i < lines; ++i) QueueMessage(Message{window_, kMsgKeyDown, key, 1, 0, 0});
  }
  event->accept();
}

TopLevelFrame::TopLevelFrame(Window* window) : QWidget(nullptr), window_(window) {}

void TopLevelFrame::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the frame; whether the window goes is up to its
  // procedure.
  event->ignore();
  if (!window_->destroyed) SendMessage(window_, kMsgClose, 0, 0);
}

void TopLevelFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) SendActivation(window_, isActiveWindow());
  QWidget::changeEvent(event);
}

void TopLevelFrame::resizeEvent(QResizeEvent*) { LayOutFrame(window_); }

void SendActivation(Window* window, bool active) {
  if (window->destroyed) return;
  SendMessage(window, kMsgActivate, active ? kActivateActive : kActivateInactive, 0);
}

namespace {

uint16_t ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return kScrollLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return kScrollLineDown;
    case QAbstractSlider::SliderPageStepSub: return kScrollPageUp;
    case QAbstractSlider::SliderPageStepAdd: return kScrollPageDown;
    case QAbstractSlider::SliderToMinimum: return kScrollTop;
    case QAbstractSlider::SliderToMaximum: return kScrollBottom;
    case QAbstractSlider::SliderMove: return kScrollThumbTrack;
    default: return kScrollEnd;
  }
}

void SendScroll(Window* window, uint16_t code, int position) {
  if (window->destroyed) return;
  SendMessage(window, kMsgVerticalScroll, MakeParam(code, static_cast<uint16_t>(position)), 0);
}

}  // namespace

// The program owns the thumb: Qt's own move is undone before the program
// hears of the action, and the program sets the position it wants.
void ConnectScrollBar(Window* window) {
  QScrollBar* bar = window->scrollBar;
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [window, bar](int action) {
    // Qt raises this signal after moving the slider position but before taking it over as the
    // value, so setting it back cancels the move. From value 10, a line down has made it 11; it
    // returns to 10 and the program hears only the code. This must precede SendScroll, or it would
    // undo the position the program sets in reply. Dragging is left alone and reports where the
    // thumb is.
    int wanted = bar->sliderPosition();
    uint16_t code = ScrollCodeOf(action);
    if (code != kScrollThumbTrack) bar->setSliderPosition(bar->value());
    SendScroll(window, code, code == kScrollThumbTrack ? wanted : 0);
  });
  // Letting go of the thumb reports its final position first, then the end of scrolling.
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [window, bar] {
    SendScroll(window, kScrollThumbPosition, bar->sliderPosition());
    SendScroll(window, kScrollEnd, 0);
  });
}
