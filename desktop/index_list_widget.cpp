// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/index_list_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "desktop/index_accessible.h"
#include "desktop/reader_keys.h"
#include "platform/image_surface_qt.h"
#include "platform/night_image_qt.h"

namespace dovrel {

// Shows the surface the list model draws on and passes input to the model. Start fits the surface,
// then initialises and paints the model; later resizes follow the same order, surface first. Key
// and click handlers hold an IndexChanges across the model's call, so its destructor can report
// the difference.
constexpr int kWheelNotch = 120;

IndexListWidget::IndexListWidget(IndexDialogState& state, QWidget* parent)
    : QWidget(parent), state_(state), surface_(CreateImageSurface(1, 1, 1.0)) {
  InstallIndexAccessible();
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

IndexListWidget::~IndexListWidget() { DestroyImageSurface(surface_); }

void IndexListWidget::Start(IndexDialogHost& host) {
  FitSurface();
  OnIndexDialogInit(state_, host, width(), height());
  OnIndexDialogPaint(state_);
  started_ = true;
}

void IndexListWidget::resizeEvent(QResizeEvent*) {
  // Sizes that arrive before Start are skipped, since Start fits the surface to the current size
  // anyway.
  if (!started_) return;
  FitSurface();
  OnIndexDialogSize(state_, width(), height());
}

void IndexListWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ThemedColour(Qt::white, theme_));
  const QImage& image = ImageOfSurface(surface_);
  double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
  if (image.isNull()) return;
  // The image is in device pixels: 600 pixels at a ratio of 2 cover 300 units of the widget.
  QRectF target(0, 0, image.width() / ratio, image.height() / ratio);
  painter.drawImage(target, ThemedImage(image, theme_));
}

void IndexListWidget::keyPressEvent(QKeyEvent* event) {
  // A key with Shift, Ctrl or another modifier is not the list's and goes to the base class. The
  // keypad flag is ignored, so keypad arrows count as arrows.
  std::optional<Key> key = event->modifiers() & ~Qt::KeypadModifier ? std::nullopt : ReaderKeyOf(event->key());
  IndexChanges changes(this);
  if (!key || OnIndexDialogKey(state_, *key) == KeyResult::kNotHandled) QWidget::keyPressEvent(event);
}

void IndexListWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint p = event->position().toPoint();
  IndexChanges changes(this);
  OnIndexDialogTap(state_, std::max(0, p.x()), std::max(0, p.y()));
}

// A notch scrolls as many rows as the desktop's scroll-lines setting, as in
// the text area; the cursor stays where it is.
void IndexListWidget::wheelEvent(QWheelEvent* event) {
  // Fine-grained wheels send parts of a notch, so the rest is carried over: two turns of 60 make
  // one notch, and 150 scrolls one notch and keeps 30.
  wheelRest_ += event->angleDelta().y();
  while (wheelRest_ >= kWheelNotch || wheelRest_ <= -kWheelNotch) {
    ScrollAction request = wheelRest_ > 0 ? ScrollAction::kLineUp : ScrollAction::kLineDown;
    wheelRest_ += wheelRest_ > 0 ? -kWheelNotch : kWheelNotch;
    for (int i = 0; i < QApplication::wheelScrollLines(); ++i) OnIndexDialogScroll(state_, request, 0);
  }
  event->accept();
}

void IndexListWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  AnnounceIndexCursor(this);
}

void IndexListWidget::FitSurface() {
  // A widget without area still gets a surface of 1 by 1.
  QSize size = this->size().expandedTo(QSize(1, 1));
  ResizeImageSurface(surface_, size.width(), size.height(), devicePixelRatioF());
}

}  // namespace dovrel
