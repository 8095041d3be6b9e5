// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings store over and over until it is killed: every save sets
// each value of the settings key to the same new number, so a file holding
// two saves' values, or part of one, shows at once. It says "saving" on
// standard output as its first save begins.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/settings_file_qt.h"
#include "platform/settings_store.h"

using namespace dovrel;

int main() {
  SettingsStore store(DesktopSettingsFile(), u"Software\\Loop");
  const uint32_t first = store.Number(u"V00").value_or(0) + 1;
  std::puts("saving");
  std::fflush(stdout);
  for (uint32_t round = first;; ++round) {
    for (int i = 0; i < 40; ++i) {
      char16_t name[] = {u'V', static_cast<char16_t>(u'0' + i / 10), static_cast<char16_t>(u'0' + i % 10), 0};
      store.SetNumber(name, round);
    }
    store.SetBytes(u"Blob", std::vector<uint8_t>(3000, static_cast<uint8_t>(round)));
    std::string reason;
    if (store.Save(&reason) != SettingsSaved::kSaved) {
      std::fprintf(stderr, "save failed: %s\n", reason.c_str());
      return 1;
    }
  }
}
