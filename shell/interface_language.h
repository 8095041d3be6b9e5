// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace dovrel {

struct ReaderHost;
class SettingsStore;

// View > Interface Language, stored as `InterfaceLanguage`: the desktop's,
// English or Hebrew. The host builds its menus in the stored one at start, so
// a choice holds from the next start; the menu says so.
enum InterfaceLanguage : int { kLanguageSystem = 0, kLanguageEnglish = 1, kLanguageHebrew = 2 };

InterfaceLanguage StoredInterfaceLanguage(const SettingsStore& store);
// The stored choice's check mark.
void ShowInterfaceLanguage(const SettingsStore& store, ReaderHost& host);
// The command's language stored and checked; false for any other command.
bool ChooseInterfaceLanguage(SettingsStore& store, ReaderHost& host, uint16_t command);

}  // namespace dovrel
