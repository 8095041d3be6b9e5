/*
 * Gives each test its own settings folder on the real disk. SetUp sets the environment variable
 * before it asks for the path, since the path is worked out from it, and processes the test starts
 * inherit the same setting. The folder path_ lies in is not created here: Put makes it when a test
 * needs a file there.
 */
#pragma once
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "platform/settings_file_qt.h"

// A private folder with XDG_CONFIG_HOME pointed at it, the settings file's
// path in it, and a file service on that path.
class DiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    setenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit().constData(), 1);
    path_ = SettingsFilePath();
    folder_ = path_.substr(0, path_.rfind('/'));
  }

  // A file that cannot be opened gives a marker text, so a comparison fails visibly instead of
  // matching an empty file.
  static std::string Contents(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
  }
  static void Put(const std::string& path, const std::string& text) {
    QDir().mkpath(QString::fromStdString(path.substr(0, path.rfind('/'))));
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  static bool AsRoot() { return geteuid() == 0; }

  QTemporaryDir home_;
  std::string path_, folder_;
};
