// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace dovrel {

// Ends the process as soon as a widget of type W has been painted once,
// first writing the moment the paint was done (the steady clock's
// nanoseconds, "painted N") on standard output: the start is timed to the
// first picture on the screen, not to the end of the process's teardown.
template <typename W>
class ExitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && dynamic_cast<W*>(watched))
      QTimer::singleShot(0, [] {  // once the paint itself is done
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("painted %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
      });
    return false;
  }
};

}  // namespace dovrel
