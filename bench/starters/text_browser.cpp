// SPDX-License-Identifier: GPL-3.0-or-later
// The second peer of the reader's start: what a Qt developer would write to
// show a lesson, a QTextBrowser holding its text as HTML (the file given),
// in a window as large as the reader's first, ended at the first paint of
// the browser's page.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTextBrowser>

#include "bench/starters/first_paint.h"

using namespace dovrel;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (!file.open(QIODevice::ReadOnly)) return 1;
  QMainWindow window;
  auto* browser = new QTextBrowser;
  browser->setHtml(QString::fromUtf8(file.readAll()));
  ExitAfterFirstPaint<QWidget> exitAfterPaint;
  browser->viewport()->installEventFilter(&exitAfterPaint);
  window.setCentralWidget(browser);
  window.resize(480, 720);  // the reader's first window on Xvfb's screen
  window.show();
  return application.exec();
}
