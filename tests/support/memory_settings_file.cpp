// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memory_settings_file.h"

#include "platform/registry_names.h"

namespace dovrel {

namespace {

// Reads and edits the file's text directly, past Read and Replace, so the counters a test checks
// do not move. ValueInFile parses, then looks up the key and the value; PutInFile parses, changes
// the data and formats the whole text anew. A missing or unreadable file parses as empty data.
RegistryData Parsed(const MemorySettingsFile& file) {
  RegistryData data;
  std::vector<SkippedLine> skipped;
  std::string reason;
  if (file.text && !file.unreadable) ParseRegistryText(*file.text, &data, &skipped, &reason);
  return Merged(std::move(data));
}

}  // namespace

std::optional<RegistryValue> ValueInFile(const MemorySettingsFile& file, std::u16string_view key,
                                         std::u16string_view name) {
  const RegistryData data = Parsed(file);
  const RegistryKeyData* k = FindKey(data, key);
  const RegistryValue* v = k ? FindValue(*k, name) : nullptr;
  if (!v) return std::nullopt;
  // Returned as a copy, because v points into data, which ends with this call.
  return *v;
}

void PutInFile(MemorySettingsFile& file, std::u16string_view key, RegistryValue value) {
  RegistryData data = Parsed(file);
  RegistryKeyData* k = FindKey(data, key);
  if (!k) k = &data.keys.emplace_back(RegistryKeyData{std::u16string(key), {}});
  if (RegistryValue* old = FindValue(*k, value.name)) *old = std::move(value);
  else k->values.push_back(std::move(value));
  file.text = FormatRegistryText(data);
}

}  // namespace dovrel
