// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/interface_language.h"

#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "shell/check_marks.h"
#include "shell/commands.h"
#include "shell/host.h"
#include "textcode/translatable.h"

namespace dovrel {

namespace {

// Keeps the interface language as a number in the settings store, shows it as a check mark and
// stores a new choice from the menu. That number is also the command's distance from
// kCommandLanguageSystem (40152 - 40150 = 2 for Hebrew), so the InterfaceLanguage values must
// count up from 0 in the order of the commands.
constexpr char16_t kLanguageSetting[] = u"InterfaceLanguage";

}  // namespace

InterfaceLanguage StoredInterfaceLanguage(const SettingsStore& store) {
  int32_t stored = static_cast<int32_t>(store.Number(kLanguageSetting).value_or(kLanguageSystem));
  // A number outside the known languages reads as the system's.
  return stored >= kLanguageSystem && stored <= kLanguageHebrew ? static_cast<InterfaceLanguage>(stored)
                                                                : kLanguageSystem;
}

void ShowInterfaceLanguage(const SettingsStore& store, ReaderHost& host) {
  int stored = StoredInterfaceLanguage(store);
  // Sets the mark of each language, which also clears the one chosen before.
  for (int language = kLanguageSystem; language <= kLanguageHebrew; ++language)
    SetMenuCheck(host, CheckMode::kSet, static_cast<uint16_t>(kCommandLanguageSystem + language), language == stored);
}

bool ChooseInterfaceLanguage(SettingsStore& store, ReaderHost& host, uint16_t command) {
  if (command < kCommandLanguageSystem || command > kCommandLanguageHebrew) return false;
  int chosen = command - kCommandLanguageSystem;
  // Compared before SetNumber overwrites the stored value; afterwards the two would agree and the
  // message would not appear.
  bool changed = chosen != StoredInterfaceLanguage(store);
  store.SetNumber(kLanguageSetting, static_cast<uint32_t>(chosen));
  ShowInterfaceLanguage(store, host);
  if (changed)
    host.Ask(TRANSLATABLE("Message", "The interface will be in the language chosen from the next start."),
             TRANSLATABLE("Message", "Interface Language"), QuestionButtons::kOk, QuestionIcon::kNone);
  return true;
}

}  // namespace dovrel
