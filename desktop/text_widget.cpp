// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/text_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "desktop/reader_keys.h"
#include "platform/image_surface_qt.h"
#include "shell/commands.h"
#include "shell/navigation.h"
#include "shell/reader.h"
#include "shell/selecting.h"
#include "view/article_view.h"
#include "view/selection.h"

namespace dovrel {

namespace {

constexpr int kWheelNotch = 120;
// An activation this close before a press, or any between the press and
// its release, came with the press itself.
constexpr int kFocusClickMs = 200;

bool Near(QPoint a, QPoint b) { return (a - b).manhattanLength() < QApplication::startDragDistance(); }

}  // namespace

TextWidget::TextWidget(AppState& app, ReaderHost& host, QWidget* parent)
    : QWidget(parent), app_(app), host_(host), surface_(CreateWindowSurface()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallTextAccessible();
  tapTimer_.setSingleShot(true);
  connect(&tapTimer_, &QTimer::timeout, this, [this] { Tap(); });
}

void TextWidget::SetViewReady() {
  viewReady_ = true;
  if (ArticleView* view = app_.articleView.get()) {
    QColor text = palette().color(QPalette::Active, QPalette::HighlightedText);
    QColor ground = palette().color(QPalette::Active, QPalette::Highlight);
    view->selectionText = MakeColour(text.red(), text.green(), text.blue());
    view->selectionBackground = MakeColour(ground.red(), ground.green(), ground.blue());
  }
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
  if (viewReady_) UpdateScrollBar(app_, host_);  // its page step, from the rows painted
  update();
}

bool TextWidget::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) FitSurface();
  if (event->type() == QEvent::WindowActivate) activatedAt_.start();
  return QWidget::event(event);
}

void TextWidget::resizeEvent(QResizeEvent*) { FitSurface(); }

void TextWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintWindowSurface(surface_, painter, theme_);
}

void TextWidget::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    SelectLesson();
    return;
  }
  std::optional<Key> key = ReaderKeyOf(event->key());
  if (!key) {
    event->ignore();
    return;
  }
  if (key == Key::kSpace && (event->modifiers() & Qt::ShiftModifier)) key = Key::kShiftSpace;
  OnKey(app_, host_, *key);
}

// Ctrl+A: the whole lesson selected, so that Copy of a selection needs no
// mouse; offered as the primary selection, as a drag's is.
void TextWidget::SelectLesson() {
  const ReadingMap* map = ViewReadingMap(app_.articleView.get());
  if (!map) return;
  uint32_t end = static_cast<uint32_t>(map->text.size());
  SetSelection(app_.articleView.get(), ReadingSpan{0, end});
  RepaintSelection();
  OnSelectionMade(app_, host_);
  QAccessibleTextSelectionEvent selected(this, 0, static_cast<int>(end));
  QAccessible::updateAccessibility(&selected);
}

void TextWidget::RepaintSelection() {
  OnPaint(app_);
  repaint();
}

// Decided when the tap comes due, as the window may be activated only after
// the press reached it. A window that is never activated (a kiosk, a
// compositor without a seat) takes every click as a tap.
bool TextWidget::IsFocusClick() const {
  return activatedAt_.isValid() && activatedAt_.elapsed() < pressedAt_.elapsed() + kFocusClickMs;
}

void TextWidget::Tap() {
  if (!IsFocusClick()) OnTap(app_, host_, pressAt_.x(), pressAt_.y());
}

void TextWidget::Press(QMouseEvent* event, int clicks) {
  QPoint p = event->position().toPoint();
  pressAt_ = QPoint(std::max(0, p.x()), std::max(0, p.y()));
  pressed_ = true;
  dragging_ = false;
  bool extend = clicks == 1 && (event->modifiers() & Qt::ShiftModifier);
  selecting_ = clicks > 1 || extend;
  OnPress(app_, host_, pressAt_.x(), pressAt_.y(), clicks, extend);
}

void TextWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  QPoint p = event->position().toPoint();
  // A second press may yet be a double click: the first one's tap waits for it.
  if (tapTimer_.isActive() && !Near(p, pressAt_)) {
    tapTimer_.stop();
    Tap();
  }
  pressedAt_.start();
  bool third = doubleClickAt_.isValid() && doubleClickAt_.elapsed() < QApplication::doubleClickInterval() &&
               Near(p, doubleClickPoint_);
  doubleClickAt_.invalidate();
  Press(event, third ? 3 : 1);
}

void TextWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  tapTimer_.stop();
  doubleClickAt_.start();
  doubleClickPoint_ = event->position().toPoint();
  Press(event, 2);
}

void TextWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return;
  QPoint p = event->position().toPoint();
  if (!dragging_ && Near(p, pressAt_)) return;
  dragging_ = selecting_ = true;
  tapTimer_.stop();
  OnDrag(app_, host_, p.x(), p.y());
}

void TextWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (selecting_)
    OnSelectionMade(app_, host_);
  else if (!tapTimer_.isActive())
    tapTimer_.start(QApplication::doubleClickInterval());
}

// A notch of the wheel moves as many rows as the desktop's scroll-lines
// setting asks, each as the arrow key would.
// With Ctrl a notch zooms instead.
void TextWidget::wheelEvent(QWheelEvent* event) {
  wheelRest_ += event->angleDelta().y();
  bool zoom = event->modifiers() & Qt::ControlModifier;
  int lines = QApplication::wheelScrollLines();
  while (wheelRest_ >= kWheelNotch || wheelRest_ <= -kWheelNotch) {
    Key key = wheelRest_ > 0 ? Key::kUp : Key::kDown;
    wheelRest_ += wheelRest_ > 0 ? -kWheelNotch : kWheelNotch;
    if (zoom)
      OnCommand(app_, host_, key == Key::kUp ? kCommandZoomIn : kCommandZoomOut);
    else
      for (int i = 0; i < lines; ++i) OnKey(app_, host_, key);
  }
  event->accept();
}

void TextWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (contextMenu_) contextMenu_->exec(event->globalPos());
}

}  // namespace dovrel
