// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "platform/registry_format.h"

namespace dovrel {

// Keys and values of a settings file by name, compared the way the
// handheld's registry compares them: ignoring the case of Latin, Greek and
// Cyrillic letters.

bool SameName(std::u16string_view a, std::u16string_view b);
RegistryKeyData* FindKey(RegistryData& data, std::u16string_view path);
const RegistryKeyData* FindKey(const RegistryData& data, std::u16string_view path);
RegistryValue* FindValue(RegistryKeyData& key, std::u16string_view name);
const RegistryValue* FindValue(const RegistryKeyData& key, std::u16string_view name);

// Sections of the same key, however spelt, become one, and so do values of
// the same name: the later value wins, in the earlier one's place.
RegistryData Merged(RegistryData raw);

}  // namespace dovrel
