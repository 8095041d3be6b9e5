// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>

class QMainWindow;
class QMenuBar;
class QShortcut;
class QToolBar;

namespace dovrel {

// Full screen shows the text alone: the bar with the menus and the buttons
// hides, and comes back while the pointer is at the top edge, or with F10 or
// Alt; Escape leaves full screen as F11 does.
class FullScreenBars final : public QObject {
 public:
  FullScreenBars(QMainWindow& window, QToolBar& bar, QMenuBar& menuBar, std::function<void()> leave);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();
  void Reveal(bool shown);
  void FollowPointer();

  QMainWindow& window_;
  QToolBar& bar_;
  QMenuBar& menuBar_;
  QShortcut* escape_;
  QShortcut* menuKey_;
  bool altAlone_ = false;
};

}  // namespace dovrel
