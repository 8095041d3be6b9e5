// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/settings_file.h"

namespace dovrel {

// The settings file on disk. Reads never block (a pipe in its place is no
// file), take at most kSettingsFileLimit bytes and first remove what saves
// killed midway left; a replace writes the file whole beside it and renames
// it over the old one (settings_file_write.h), so a crash or a full disk
// leaves the old store or the new one. A link in the file's place is kept
// and the file it points to replaced. The folder is made private to the user.
class DiskSettingsFile : public SettingsFile {
 public:
  explicit DiskSettingsFile(std::string path) : path_(std::move(path)) {}
  std::string Name() const override { return path_; }
  SettingsRead Read(std::string* bytes, std::string* reason) override;
  bool Replace(const std::string& bytes, std::string* reason) override;
  bool KeepCopy(std::string* keptAs, std::string* reason) override;

 private:
  std::string path_;
};

// ${XDG_CONFIG_HOME}/dovrel/registry.reg when that is an absolute path, else
// .config/dovrel/registry.reg in the home folder: HOME, or the password
// database's entry when HOME is unset.
std::string SettingsFilePath();

// The reader's file, at SettingsFilePath() as it was at the first call.
SettingsFile* DesktopSettingsFile();

}  // namespace dovrel
