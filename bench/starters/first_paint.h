// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>

// Ends the process as soon as a widget of type W has been painted once: the
// time and peak memory of a start, up to the first picture on the screen.
template <typename W>
class ExitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && dynamic_cast<W*>(watched))
      QTimer::singleShot(0, [] { std::_Exit(0); });  // once the paint itself is done
    return false;
  }
};
