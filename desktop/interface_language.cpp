#include "desktop/interface_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <memory>

#include "shell/commands.h"
#include "shell/settings_access.h"

namespace {

constexpr char16_t kLanguageSetting[] = u"InterfaceLanguage";
constexpr char kProgramTranslation[] = ":/i18n/dovrel_he.qm";

std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

QString LanguageOf(const QString& locale) { return locale.section('_', 0, 0).section('.', 0, 0).section('@', 0, 0); }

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

InterfaceLanguage StoredInterfaceLanguage() {
  int32_t stored = ReadNumberSetting(kSettingsKey, kLanguageSetting, 0);
  if (stored < 0 || stored > static_cast<int32_t>(InterfaceLanguage::kHebrew)) return InterfaceLanguage::kSystem;
  return static_cast<InterfaceLanguage>(stored);
}

bool HebrewInterface(InterfaceLanguage choice) {
  return choice == InterfaceLanguage::kSystem ? DesktopReadsHebrew() : choice == InterfaceLanguage::kHebrew;
}

void ApplyInterfaceLanguage(bool hebrew) {
  Remove(g_program);
  Remove(g_qt);
  if (hebrew) {
    g_program = Loaded(kProgramTranslation);
    g_qt = Loaded("qtbase_he", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (QTranslator* translator : {g_program.get(), g_qt.get()})
      if (translator) QCoreApplication::installTranslator(translator);
  }
  QGuiApplication::setLayoutDirection(hebrew ? Qt::RightToLeft : Qt::LeftToRight);
}

QString TranslatedUsage(const char* usage) {
  std::unique_ptr<QTranslator> translator = DesktopReadsHebrew() ? Loaded(kProgramTranslation) : nullptr;
  QString text = translator ? translator->translate("Usage", usage) : QString();
  return text.isEmpty() ? QString::fromUtf8(usage) : text;
}

uint16_t InterfaceLanguageCommand(InterfaceLanguage choice) {
  return static_cast<uint16_t>(kCommandLanguageSystem + static_cast<int>(choice));
}

bool ChooseInterfaceLanguage(QWidget* window, uint16_t command) {
  if (command < kCommandLanguageSystem || command > kCommandLanguageHebrew) return false;
  if (command == InterfaceLanguageCommand(StoredInterfaceLanguage())) return true;
  WriteNumberSetting(kLanguageSetting, command - kCommandLanguageSystem);
  QMessageBox::information(window, QApplication::translate("InterfaceLanguage", "Interface Language"),
                           QApplication::translate("InterfaceLanguage",
                                                   "The interface will be in the language chosen from the next start."));
  return true;
}
