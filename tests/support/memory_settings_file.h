// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/settings_file.h"

// A settings file in memory for the core's tests: it holds bytes or nothing,
// can be made unreadable or refuse writes, and counts its replaces.
class MemorySettingsFile : public SettingsFile {
 public:
  std::string Name() const override { return "memory/registry.reg"; }
  int Read(std::string* bytes, std::string* reason) override {
    ++reads;
    if (unreadable) return *reason = "Permission denied", kSettingsFileUnreadable;
    if (!text) return kSettingsFileMissing;
    *bytes = *text;
    return kSettingsFileOk;
  }
  int Replace(const std::string& bytes, std::string* reason) override {
    if (refuseWrites) return *reason = "No space left on device", kSettingsFileFailed;
    text = bytes;
    ++replaces;
    return kSettingsFileOk;
  }
  int KeepCopy(std::string* keptAs, std::string* reason) override {
    if (!text) return *reason = "No such file or directory", kSettingsFileFailed;
    copies.push_back(*text);
    *keptAs = Name() + ".bad-" + std::to_string(copies.size());
    return kSettingsFileOk;
  }

  std::optional<std::string> text;  // none: no file
  bool unreadable = false;
  bool refuseWrites = false;
  int reads = 0;
  int replaces = 0;
  std::vector<std::string> copies;  // kept by KeepCopy, in order
};

// Installs a memory file for the life of the fixture, and gives the store's
// file back afterwards.
class InstalledMemoryFile {
 public:
  InstalledMemoryFile() : before_(SetSettingsFile(&file)) {}
  ~InstalledMemoryFile() { SetSettingsFile(before_); }
  InstalledMemoryFile(const InstalledMemoryFile&) = delete;
  InstalledMemoryFile& operator=(const InstalledMemoryFile&) = delete;
  // As the next run finds it: the store reads the file again.
  void Restart() { CloseRegistry(); }

  MemorySettingsFile file;

 private:
  SettingsFile* before_;
};
