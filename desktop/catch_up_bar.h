// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QToolBar>

#include <functional>

class QLabel;

namespace dovrel {

// The quiet bar over the text at start: how many lessons wait to be caught
// up, a button that opens the oldest, and one that puts the bar away for the
// rest of the run. It never asks anything.
class CatchUpBar final : public QToolBar {
  Q_DECLARE_TR_FUNCTIONS(CatchUpBar)

 public:
  CatchUpBar(QWidget* parent, std::function<void()> openOldest);
  // 0 hides the bar; a dismissed bar stays hidden.
  void SetCount(int count);
  QString Text() const;

 private:
  QLabel* label_;
  bool dismissed_ = false;
};

}  // namespace dovrel
