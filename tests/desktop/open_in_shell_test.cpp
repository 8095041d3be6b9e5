// SPDX-License-Identifier: GPL-3.0-or-later
// An address with no opener to take it is shown, selectable, not dropped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "desktop/open_in_shell.h"

namespace dovrel {

namespace {

constexpr char kAddress[] = "https://example.org/update?v=1";

TEST(OpenInShell, WithoutAnOpenerTheAddressIsShownSelectable) {
  // No program on the search path: nothing can open the address.
  QTemporaryDir empty;
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", empty.path().toUtf8().constData(), 1);
  QString shown;
  Qt::TextInteractionFlags flags;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      flags = box->textInteractionFlags();
      box->accept();
    }
  });
  OpenInShell(nullptr, kAddress);
  setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(shown.endsWith(QString::fromLatin1(kAddress))) << shown.toStdString();
  EXPECT_TRUE(flags & Qt::TextSelectableByMouse);
  EXPECT_TRUE(flags & Qt::TextSelectableByKeyboard);
}

}  // namespace

}  // namespace dovrel
