// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/hand_over.h"

#include <QApplication>
#include <QWidget>

#include "desktop/instance_request.h"

namespace dovrel {

std::string_view HandOver(QWidget* main, const std::function<void()>& today) {
  // A minimised window is never in front, whatever has the focus.
  QWidget* front = main->isMinimized() ? nullptr : QApplication::activeWindow();
  if (front == main) {
    today();
    return kAnswerToday;
  }
  for (QWidget* w = front; w; w = w->parentWidget())
    if (w->window() == main) return kAnswerUnchanged;
  // Out of the task bar as it went in: maximised or full screen stays so.
  main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
  main->show();
  main->raise();
  main->activateWindow();
  return kAnswerForward;
}

}  // namespace dovrel
