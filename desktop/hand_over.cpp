/*
 * Answers a second start of the program by looking at which of this copy's windows is active, and
 * brings the main window forward if none belongs to it.
 */
#include "desktop/hand_over.h"

#include <QApplication>
#include <QWidget>

#include "desktop/instance_request.h"

std::string_view HandOver(QWidget* main, const std::function<void()>& today) {
  QWidget* front = QApplication::activeWindow();
  if (front == main) {
    today();
    return kAnswerToday;
  }
  // A dialog is a window of its own, so the walk climbs through its parents to find the main
  // window. With no active window the loop is skipped.
  for (QWidget* w = front; w; w = w->parentWidget())
    if (w->window() == main) return kAnswerUnchanged;
  if (main->isMinimized()) main->showNormal();
  main->show();
  main->raise();
  main->activateWindow();
  return kAnswerForward;
}
