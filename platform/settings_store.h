// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values of one key of the settings store (registry.h), by name and
// type. A value that is not there reads as none; a value set takes the place
// of one of the same name, else comes after the key's others.
class SettingsStore {
 public:
  explicit SettingsStore(std::u16string_view key) : key_(key) {}

  // A number value's number; any other type read as text and taken as a
  // decimal number, character by character.
  std::optional<uint32_t> Number(std::u16string_view name) const;
  // The stored bytes as UTF-16 units, low byte first, up to a 0 or the value's end.
  std::optional<std::u16string> Text(std::u16string_view name) const;
  std::optional<std::vector<uint8_t>> Bytes(std::u16string_view name) const;

  void SetNumber(std::u16string_view name, uint32_t number);
  // Written with its closing 0.
  void SetText(std::u16string_view name, std::u16string_view text);
  void SetBytes(std::u16string_view name, const std::vector<uint8_t>& bytes);

 private:
  std::optional<std::vector<uint8_t>> Read(std::u16string_view name, uint32_t* type) const;
  void Write(std::u16string_view name, uint32_t type, const std::vector<uint8_t>& bytes);

  std::u16string key_;
};
