// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings store over and over until it is killed: every save sets
// each value of the settings key to the same new number, so a file holding
// two saves' values, or part of one, shows at once. It says "saving" on
// standard output as its first save begins.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/settings_file_qt.h"

const char16_t kKey[] = u"Software\\Loop";

uint32_t StoredRound() {
  RegistryKey* key = nullptr;
  uint32_t round = 0, size = 4, type = 0;
  if (OpenRegistryKeyToRead(kKey, &key) != kRegistryOk) return 0;
  QueryRegistryValue(key, u"V00", &type, &round, &size);
  CloseRegistryKey(key);
  return round;
}

int main() {
  SetSettingsFile(DesktopSettingsFile());
  const uint32_t first = StoredRound() + 1;
  std::puts("saving");
  std::fflush(stdout);
  for (uint32_t round = first;; ++round) {
    RegistryKey* key = nullptr;
    if (CreateRegistryKey(kKey, &key) != kRegistryOk) return 1;
    for (int i = 0; i < 40; ++i) {
      char16_t name[] = {u'V', static_cast<char16_t>(u'0' + i / 10), static_cast<char16_t>(u'0' + i % 10), 0};
      SetRegistryValue(key, name, kRegistryNumber, &round, 4);
    }
    std::vector<uint8_t> blob(3000, static_cast<uint8_t>(round));
    SetRegistryValue(key, u"Blob", kRegistryBytes, blob.data(), static_cast<uint32_t>(blob.size()));
    CloseRegistryKey(key);
    std::string reason;
    if (CommitRegistry(&reason) != kRegistryOk) {
      std::fprintf(stderr, "save failed: %s\n", reason.c_str());
      return 1;
    }
  }
}
