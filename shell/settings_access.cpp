// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings_access.h"

#include "platform/settings_store.h"

// Reads or writes a single stored number through a store object made for that call, casting
// between signed and unsigned.
int32_t ReadNumberSetting(const char16_t* keyPath, const char16_t* name, int32_t defaultValue) {
  return static_cast<int32_t>(SettingsStore(keyPath).Number(name).value_or(static_cast<uint32_t>(defaultValue)));
}

void WriteNumberSetting(const char16_t* name, uint32_t number) { SettingsStore(kSettingsKey).SetNumber(name, number); }
