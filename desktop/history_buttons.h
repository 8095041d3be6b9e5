// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>

namespace dovrel {

// The mouse's back and forward buttons anywhere over the window run Back and
// Forward (`run` with the command).
class HistoryButtons final : public QObject {
 public:
  HistoryButtons(QWidget* window, std::function<void(uint16_t)> run);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<void(uint16_t)> run_;
};

}  // namespace dovrel
