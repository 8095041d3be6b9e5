// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the X clipboard's text as UTF-8, for the end-to-end test (which
// has no clipboard tool of its own); exit status 1 when it holds no text.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QString text = QGuiApplication::clipboard()->text();
  if (text.isEmpty()) return 1;
  std::fputs(text.toUtf8().constData(), stdout);
  return 0;
}
