// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "shell/interface_language.h"

namespace dovrel {

// The interface's language: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), or English or Hebrew as View > Interface Language stored it.
struct LocaleVariables {
  QString language, lcAll, lcMessages, lang;
};

// Whether a desktop with these variables reads Hebrew, as gettext picks a
// catalogue: the locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set; under "C" or "POSIX" English, else LANGUAGE's first language that
// the program has, else the locale's own.
bool DesktopReadsHebrew(const LocaleVariables& variables);
bool DesktopReadsHebrew();

bool HebrewInterface(InterfaceLanguage choice);

// The program's and Qt's own translations into Hebrew, or none for English,
// and the application's layout direction to match. A QApplication must exist.
void ApplyInterfaceLanguage(bool hebrew);

// The text of --help in the desktop's language, before any application object.
QString TranslatedUsage(const char* usage);

}  // namespace dovrel
