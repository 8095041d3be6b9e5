#include "desktop/text_widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "platform/image_surface_qt.h"
#include "shell/commands.h"
#include "shell/reader.h"

namespace {

// Keys of the reader's key table; 0 for any other.
uint16_t KeyOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_PageUp: return kKeyPrior;
    case Qt::Key_PageDown: return kKeyNext;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Space: return kKeySpace;
    default: return 0;
  }
}

constexpr int kWheelNotch = 120;

}  // namespace

TextWidget::TextWidget(AppState& app, ReaderHost& host, QWidget* parent)
    : QWidget(parent), app_(app), host_(host), surface_(CreateWindowSurface()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TextWidget::~TextWidget() { DestroyImageSurface(surface_); }

// The image follows the widget's size and pixel ratio; the view then lays
// out for the new size and paints.
void TextWidget::FitSurface() {
  QSize size = this->size().expandedTo(QSize(1, 1));
  double ratio = devicePixelRatioF();
  if (size == surfaceSize_ && ratio == surfaceRatio_) return;
  bool resized = size != surfaceSize_;
  surfaceSize_ = size;
  surfaceRatio_ = ratio;
  ResizeImageSurface(surface_, size.width(), size.height(), ratio);
  if (viewReady_ && resized) OnSize(app_, host_, size.width(), size.height());
  OnPaint(app_);
  update();
}

bool TextWidget::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) FitSurface();
  return QWidget::event(event);
}

void TextWidget::resizeEvent(QResizeEvent*) { FitSurface(); }

void TextWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintWindowSurface(surface_, painter, theme_);
}

void TextWidget::keyPressEvent(QKeyEvent* event) {
  uint16_t key = KeyOf(event->key());
  if (key == kKeySpace && (event->modifiers() & Qt::ShiftModifier)) key = kKeyShiftSpace;
  if (!key || OnKey(app_, host_, key)) event->ignore();
}

void TextWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  QPoint p = event->position().toPoint();
  OnTap(app_, host_, std::max(0, p.x()), std::max(0, p.y()));
}

// A notch of the wheel moves as many rows as the desktop's scroll-lines
// setting asks, each as the arrow key would.
// With Ctrl a notch zooms instead.
void TextWidget::wheelEvent(QWheelEvent* event) {
  wheelRest_ += event->angleDelta().y();
  bool zoom = event->modifiers() & Qt::ControlModifier;
  int lines = QApplication::wheelScrollLines();
  while (wheelRest_ >= kWheelNotch || wheelRest_ <= -kWheelNotch) {
    uint16_t key = wheelRest_ > 0 ? kKeyUp : kKeyDown;
    wheelRest_ += wheelRest_ > 0 ? -kWheelNotch : kWheelNotch;
    if (zoom)
      OnCommand(app_, host_, key == kKeyUp ? kCommandZoomIn : kCommandZoomOut);
    else
      for (int i = 0; i < lines; ++i) OnKey(app_, host_, key);
  }
  event->accept();
}

void TextWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (contextMenu_) contextMenu_->exec(event->globalPos());
}
