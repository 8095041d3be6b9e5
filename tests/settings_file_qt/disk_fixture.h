// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings_file_qt.h"
#include "platform/settings_store.h"

namespace dovrel {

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

  static std::string Contents(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
  }
  static void Put(const std::string& path, const std::string& text) {
    QDir().mkpath(QString::fromStdString(path.substr(0, path.rfind('/'))));
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(text.data(), static_cast<qint64>(text.size())), static_cast<qint64>(text.size()));
    ASSERT_TRUE(f.flush());
  }
  // The entries of `folder` whose names start with `prefix`, with the folder.
  static std::vector<std::string> Names(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
      while (dirent* e = readdir(d))
        if (std::string(e->d_name).rfind(prefix, 0) == 0) names.push_back(folder + "/" + e->d_name);
      closedir(d);
    }
    return names;
  }
  static bool AsRoot() { return geteuid() == 0; }

  QTemporaryDir home_;
  std::string path_, folder_;
};

// The store on the disk file, as a run uses it: it reads the file, sets a
// value (and a block of `blobSize` bytes when asked) and saves.
class StoreOnDisk : public DiskTest {
 protected:
  void SetUp() override {
    DiskTest::SetUp();
    file_ = std::make_unique<DiskSettingsFile>(path_);
  }
  SettingsSaved RunAndSave(uint32_t lesson, std::string* reason, size_t blobSize = 0) {
    SettingsStore store(file_.get(), u"Software\\T");
    store.SetNumber(u"Lesson", lesson);
    if (blobSize) store.SetBytes(u"Blob", std::vector<uint8_t>(blobSize, 0xab));
    return store.Save(reason);
  }

  std::unique_ptr<DiskSettingsFile> file_;
};

}  // namespace dovrel
