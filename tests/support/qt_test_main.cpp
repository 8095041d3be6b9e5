// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/application_attributes.h"

using namespace dovrel;

// Headless unless the caller gave a display platform; a private runtime and
// config folder so that tests never meet a real user's copy or settings.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir home;
  if (!std::getenv("DOVREL_KEEP_ENV")) {
    QDir(home.path()).mkpath("runtime");
    QDir(home.path()).mkpath("config");
    QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit().constData(), 1);
  }
  PrepareApplicationAttributes();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
