// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/interface_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace dovrel {

namespace {

// Decides whether the interface is in Hebrew and installs the translations for it. The stored
// choice wins unless it follows the desktop, whose locale variables are then read. Applying a
// language first removes the translators of the previous one, so it can be repeated during a run.
constexpr char kProgramTranslation[] = ":/i18n/dovrel_he.qm";

// These own the translators; Qt keeps bare pointers, so an installed one has to stay alive here
// until it is removed.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

// Cuts territory, encoding and modifier: "he_IL.UTF-8" becomes "he".
QString LanguageOf(const QString& locale) { return locale.section('_', 0, 0).section('.', 0, 0).section('@', 0, 0); }

// "iw" is the older code for Hebrew.
bool IsHebrew(const QString& language) { return language == "he" || language == "iw"; }

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder = {}) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return nullptr;
  return translator;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

bool DesktopReadsHebrew(const LocaleVariables& v) {
  const QString locale = !v.lcAll.isEmpty() ? v.lcAll : !v.lcMessages.isEmpty() ? v.lcMessages : v.lang;
  if (locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX") return false;
  // Languages the program lacks are passed over: "fr:he" gives Hebrew, "en:he" English, and "fr"
  // alone falls through to the locale.
  for (const QString& entry : v.language.split(':', Qt::SkipEmptyParts)) {
    QString language = LanguageOf(entry);
    if (IsHebrew(language)) return true;
    if (language == "en") return false;
  }
  return IsHebrew(LanguageOf(locale));
}

bool DesktopReadsHebrew() {
  return DesktopReadsHebrew({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                             qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")});
}

bool HebrewInterface(InterfaceLanguage choice) {
  return choice == kLanguageSystem ? DesktopReadsHebrew() : choice == kLanguageHebrew;
}

void ApplyInterfaceLanguage(bool hebrew) {
  Remove(g_program);
  Remove(g_qt);
  if (hebrew) {
    g_program = Loaded(kProgramTranslation);
    g_qt = Loaded("qtbase_he", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A translation that failed to load is null and is skipped; its texts stay untranslated while
    // the layout direction still changes.
    for (QTranslator* translator : {g_program.get(), g_qt.get()})
      if (translator) QCoreApplication::installTranslator(translator);
  }
  QGuiApplication::setLayoutDirection(hebrew ? Qt::RightToLeft : Qt::LeftToRight);
}

QString TranslatedUsage(const char* usage) {
  // Asks the translator directly, because nothing can be installed without an application object.
  std::unique_ptr<QTranslator> translator = DesktopReadsHebrew() ? Loaded(kProgramTranslation) : nullptr;
  QString text = translator ? translator->translate("Usage", usage) : QString();
  return text.isEmpty() ? QString::fromUtf8(usage) : text;
}

}  // namespace dovrel
