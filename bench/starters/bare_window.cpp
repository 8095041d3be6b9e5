// SPDX-License-Identifier: GPL-3.0-or-later
// The peer of the reader's start: a bare Qt Widgets window with a label, as
// large as the reader's first window, ended at its first paint.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "bench/starters/first_paint.h"

using namespace dovrel;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ExitAfterFirstPaint<QLabel> exitAfterPaint;
  application.installEventFilter(&exitAfterPaint);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
  window.resize(480, 720);  // the reader's first window on Xvfb's screen
  window.show();
  return application.exec();
}
