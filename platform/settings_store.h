// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_format.h"

namespace dovrel {

struct SettingsFile;

// Whether a save reached the settings file.
enum class SettingsSaved { kSaved, kNotSaved };

// The settings kept between runs: the named values of one key of the
// settings file (settings_file.h), each a number, a text or bytes. The file
// is read at the first access and kept in memory; a save writes it back
// whole, with every other key and value it held as they were. Names are
// compared ignoring case, as the handheld's registry compares them. A value
// that is not there reads as none; a value set takes the place of one of the
// same name, else comes after the key's others.
class SettingsStore {
 public:
  // The store of `key` in `file`; with no file nothing is read or written.
  SettingsStore(SettingsFile* file, std::u16string_view key);
  // One store per file in a run: a copy would save over the other's values.
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A number value's number; any other value read as text and taken as a
  // decimal number, character by character.
  std::optional<uint32_t> Number(std::u16string_view name) const;
  // The stored bytes as UTF-16 units, low byte first, up to a 0 or the value's end.
  std::optional<std::u16string> Text(std::u16string_view name) const;
  // The stored bytes, whatever the value's type.
  std::optional<std::vector<uint8_t>> Bytes(std::u16string_view name) const;
  // A number of another key of the file (the handheld's shared options),
  // read as Number reads.
  std::optional<uint32_t> NumberIn(std::u16string_view key, std::u16string_view name) const;

  void SetNumber(std::u16string_view name, uint32_t number);
  // Written with its closing 0.
  void SetText(std::u16string_view name, std::u16string_view text);
  void SetBytes(std::u16string_view name, const std::vector<uint8_t>& bytes);

  // Writes the whole store to the file in one replace. Not saved, with the
  // reason, when it could not be written or would be too large to be read
  // back (kSettingsFileLimit); the file is then as it was.
  SettingsSaved Save(std::string* reason);
  // The file's name, for messages.
  std::string FileName() const;
  // Forgets what was read: the next access reads the file again.
  void Reload();

 private:
  struct Contents {
    // Cleared when the file is there but could not be read, or not whole
    // with no copy of it kept: it is left as it stands rather than overwritten.
    bool writable = true;
    std::string unwritable;
    RegistryData data;
  };

  Contents& Loaded() const;
  const RegistryValue* Find(std::u16string_view key, std::u16string_view name) const;
  void Put(std::u16string_view name, uint32_t type, std::vector<uint8_t> bytes);

  SettingsFile* file_;
  std::u16string key_;
  // Read at the first access, which may come from a reading call.
  mutable std::optional<Contents> contents_;
};

}  // namespace dovrel
