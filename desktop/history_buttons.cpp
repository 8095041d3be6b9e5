// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/history_buttons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "shell/commands.h"

namespace dovrel {

// Filters events for the whole application, since a press is delivered to whichever widget lies
// under the pointer. eventFilter narrows by event type, window and button, then hands the command
// to run_.
HistoryButtons::HistoryButtons(QWidget* window, std::function<void(uint16_t)> run)
    : QObject(window), window_(window), run_(std::move(run)) {
  qApp->installEventFilter(this);
}

bool HistoryButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // A dialog is its own top-level window, so presses there go on to Qt untouched.
  if (widget->window() != window_) return false;
  Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
  if (button != Qt::BackButton && button != Qt::ForwardButton) return false;
  run_(button == Qt::BackButton ? kCommandBack : kCommandForward);
  return true;
}

}  // namespace dovrel
