#pragma once
#include <QString>

#include <cstdint>

class QWidget;

// The interface's language: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), or English or Hebrew as View > Interface Language stored it
// (`InterfaceLanguage`: 0, 1, 2). A choice made in the menu holds from the
// next start, when the menus are built in it.
enum class InterfaceLanguage : int { kSystem = 0, kEnglish = 1, kHebrew = 2 };

struct LocaleVariables {
  QString language, lcAll, lcMessages, lang;
};

// Whether a desktop with these variables reads Hebrew, as gettext picks a
// catalogue: the locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set; under "C" or "POSIX" English, else LANGUAGE's first language that
// the program has, else the locale's own.
bool DesktopReadsHebrew(const LocaleVariables& variables);
bool DesktopReadsHebrew();

InterfaceLanguage StoredInterfaceLanguage();
bool HebrewInterface(InterfaceLanguage choice);

// The program's and Qt's own translations into Hebrew, or none for English,
// and the application's layout direction to match. A QApplication must exist.
void ApplyInterfaceLanguage(bool hebrew);

// The text of --help in the desktop's language, before any application object.
QString TranslatedUsage(const char* usage);

// View > Interface Language: the command's choice stored, and a word that it
// holds from the next start; false for any other command.
bool ChooseInterfaceLanguage(QWidget* window, uint16_t command);
// The command of a choice, for its check mark.
uint16_t InterfaceLanguageCommand(InterfaceLanguage choice);
