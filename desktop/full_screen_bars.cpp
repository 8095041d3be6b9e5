// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/full_screen_bars.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace dovrel {

namespace {

// How near the top edge the pointer brings the bar back.
constexpr int kTopEdge = 2;

}  // namespace

FullScreenBars::FullScreenBars(QMainWindow& window, QToolBar& bar, QMenuBar& menuBar, std::function<void()> leave)
    : QObject(&window), window_(window), bar_(bar), menuBar_(menuBar),
      escape_(new QShortcut(QKeySequence(Qt::Key_Escape), &window)),
      menuKey_(new QShortcut(QKeySequence(Qt::Key_F10), &window)) {
  connect(escape_, &QShortcut::activated, this, [leave] { leave(); });
  connect(menuKey_, &QShortcut::activated, this, [this] {
    Reveal(true);
    if (!menuBar_.actions().isEmpty()) menuBar_.setActiveAction(menuBar_.actions().first());
  });
  // The pointer's moves reach the application wherever it is over the window.
  qApp->installEventFilter(this);
  Follow();
}

void FullScreenBars::Follow() {
  bool full = window_.isFullScreen();
  escape_->setEnabled(full);
  Reveal(!full);
}

void FullScreenBars::Reveal(bool shown) {
  if (bar_.isVisible() != shown) bar_.setVisible(shown);
}

// The bar stays while the pointer is on it or on an open menu.
void FullScreenBars::FollowPointer() {
  QPoint at = window_.mapFromGlobal(QCursor::pos());
  if (at.y() <= kTopEdge)
    Reveal(true);
  else if (bar_.isVisible() && !QApplication::activePopupWidget() && at.y() > bar_.geometry().bottom())
    Reveal(false);
}

bool FullScreenBars::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowStateChange:
      if (watched == &window_) Follow();
      break;
    case QEvent::MouseMove:
      if (window_.isFullScreen()) FollowPointer();
      break;
    case QEvent::KeyPress:
      altAlone_ = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
      break;
    case QEvent::KeyRelease:
      if (altAlone_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && window_.isFullScreen()) Reveal(true);
      altAlone_ = false;
      break;
    default: break;
  }
  return false;
}

}  // namespace dovrel
