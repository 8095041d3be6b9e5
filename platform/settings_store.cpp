// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_store.h"

#include "platform/registry.h"

namespace {

std::u16string TextOf(const std::vector<uint8_t>& bytes) {
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char16_t unit = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    if (!unit) break;
    text.push_back(unit);
  }
  return text;
}

}  // namespace

std::optional<std::vector<uint8_t>> SettingsStore::Read(std::u16string_view name, uint32_t* type) const {
  RegistryKey* key = nullptr;
  if (OpenRegistryKeyToRead(key_.c_str(), &key) != kRegistryOk) return std::nullopt;
  const std::u16string n(name);
  std::optional<std::vector<uint8_t>> value;
  uint32_t size = 0;
  if (QueryRegistryValue(key, n.c_str(), type, nullptr, &size) == kRegistryOk) {
    value.emplace(size);
    if (QueryRegistryValue(key, n.c_str(), type, value->data(), &size) != kRegistryOk) value.reset();
  }
  CloseRegistryKey(key);
  return value;
}

void SettingsStore::Write(std::u16string_view name, uint32_t type, const std::vector<uint8_t>& bytes) {
  RegistryKey* key = nullptr;
  if (CreateRegistryKey(key_.c_str(), &key) != kRegistryOk) return;
  SetRegistryValue(key, std::u16string(name).c_str(), type, bytes.data(), static_cast<uint32_t>(bytes.size()));
  CloseRegistryKey(key);
}

std::optional<uint32_t> SettingsStore::Number(std::u16string_view name) const {
  uint32_t type = 0;
  std::optional<std::vector<uint8_t>> bytes = Read(name, &type);
  if (!bytes) return std::nullopt;
  const std::vector<uint8_t>& b = *bytes;
  if (type == kRegistryNumber && b.size() >= 4) return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
  uint32_t number = 0;
  for (char16_t c : TextOf(b)) number = number * 10 + (c - 48u);
  return number;
}

std::optional<std::u16string> SettingsStore::Text(std::u16string_view name) const {
  uint32_t type = 0;
  std::optional<std::vector<uint8_t>> bytes = Read(name, &type);
  if (!bytes) return std::nullopt;
  return TextOf(*bytes);
}

std::optional<std::vector<uint8_t>> SettingsStore::Bytes(std::u16string_view name) const {
  uint32_t type = 0;
  return Read(name, &type);
}

void SettingsStore::SetNumber(std::u16string_view name, uint32_t number) {
  Write(name, kRegistryNumber,
        {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
         static_cast<uint8_t>(number >> 24)});
}

void SettingsStore::SetText(std::u16string_view name, std::u16string_view text) {
  std::vector<uint8_t> bytes;
  for (char16_t unit : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)});
  bytes.insert(bytes.end(), {0, 0});
  Write(name, kRegistryText, bytes);
}

void SettingsStore::SetBytes(std::u16string_view name, const std::vector<uint8_t>& bytes) {
  Write(name, kRegistryBytes, bytes);
}
