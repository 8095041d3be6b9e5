// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

namespace dovrel {

// The one file that holds the settings store between runs. The store reads it
// once and writes it once per save; how the bytes reach the disk is the
// implementation's business (the desktop's is settings_file_qt.h, tests use one
// in memory).

// The most a settings file may hold. It is read whole into memory, and the
// reader's own takes a few kilobytes; the store never writes more, so that
// every file it writes is read back at the next start.
constexpr size_t kSettingsFileLimit = 1 << 20;

// What reading the file found.
enum class SettingsRead {
  kOk,
  kMissing,     // no file yet
  kTooLarge,    // there, but larger than kSettingsFileLimit
  kUnreadable,  // there, but it cannot be read (permissions, not a plain file)
};

struct SettingsFile {
  virtual ~SettingsFile() = default;
  // Where the file lives, for messages.
  virtual std::string Name() const = 0;
  // The whole file; a reason with every result but Ok and Missing (its size
  // when too large).
  virtual SettingsRead Read(std::string* bytes, std::string* reason) = 0;
  // Puts `bytes` in the file's place in one step: afterwards the file holds
  // the old bytes or the new ones, never a mix. A link is followed, not
  // replaced. False, with a reason, when it did not happen.
  virtual bool Replace(const std::string& bytes, std::string* reason) = 0;
  // Copies the file as it stands to a new name beside it that no earlier
  // copy holds; *keptAs is that name. False, with a reason, when no copy was
  // made.
  virtual bool KeepCopy(std::string* keptAs, std::string* reason) = 0;
};

}  // namespace dovrel
