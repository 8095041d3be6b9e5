// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_format.h"
#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "state/product_names.h"

namespace dovrel {

// A settings file in memory for the core's tests: it holds bytes or nothing,
// can be made unreadable or refuse writes, and counts its replaces.
class MemorySettingsFile : public SettingsFile {
 public:
  std::string Name() const override { return "memory/registry.reg"; }
  SettingsRead Read(std::string* bytes, std::string* reason) override {
    ++reads;
    if (unreadable) return *reason = "Permission denied", SettingsRead::kUnreadable;
    if (!text) return SettingsRead::kMissing;
    *bytes = *text;
    return SettingsRead::kOk;
  }
  bool Replace(const std::string& bytes, std::string* reason) override {
    if (refuseWrites) return *reason = "No space left on device", false;
    text = bytes;
    ++replaces;
    return true;
  }
  bool KeepCopy(std::string* keptAs, std::string* reason) override {
    if (!text) return *reason = "No such file or directory", false;
    copies.push_back(*text);
    *keptAs = Name() + ".bad-" + std::to_string(copies.size());
    return true;
  }

  std::optional<std::string> text;  // none: no file
  bool unreadable = false;
  bool refuseWrites = false;
  int reads = 0;
  int replaces = 0;
  std::vector<std::string> copies;  // kept by KeepCopy, in order
};

// A memory file and the reader's settings store over it, for the life of
// the fixture.
class InstalledMemoryFile {
 public:
  InstalledMemoryFile() = default;
  InstalledMemoryFile(const InstalledMemoryFile&) = delete;
  InstalledMemoryFile& operator=(const InstalledMemoryFile&) = delete;
  // As the next run finds it: the store reads the file again.
  void Restart() { store.Reload(); }

  MemorySettingsFile file;
  SettingsStore store{&file, kSettingsKey};
};

// A value of `key` as the file holds it, read as a later run reads it (the
// last of that name); none without a readable file, the key or the value.
std::optional<RegistryValue> ValueInFile(const MemorySettingsFile& file, std::u16string_view key,
                                         std::u16string_view name);
// Puts a value into the file as an earlier run left it, in place of one of
// the same name; a file that is not there is made.
void PutInFile(MemorySettingsFile& file, std::u16string_view key, RegistryValue value);

}  // namespace dovrel
