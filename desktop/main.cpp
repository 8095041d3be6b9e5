// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's entry: the options, the application object, the run.
#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>

#include "desktop/application.h"
#include "desktop/interface_language.h"
#include "desktop/options.h"
#include "desktop/run_reader.h"
#include "platform/resources.h"
#include "platform/settings_file_qt.h"
#include "platform/settings_store.h"
#include "resources/builtin_resources.h"
#include "state/product_names.h"
#include "state/version.h"

using namespace dovrel;

// Answers the informational options, then sets up resources, settings and the application in turn,
// and runs the reader on the parsed words. `settings` is declared before `application` and so
// outlives it.
int main(int argc, char** argv) {
  // Before the application object, which needs a display.
  for (int i = 1; i < argc; ++i) {
    // This scan covers all the arguments, so --help is answered even after a word that
    // ParseOptions would refuse.
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(TranslatedUsage(kUsage).toLocal8Bit().constData(), stdout);
      return 0;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("%s %s\n", kProgramNameAscii, DOVREL_VERSION);
      return 0;
    }
  }
  SetResourceTable(BuiltInResources());
  SettingsStore settings(DesktopSettingsFile(), kSettingsKey);
  PrepareReaderApplication();
  QApplication application(argc, argv);
  ReaderApplicationStarted();
  SetUpReaderApplication(application, settings);
  // Qt has taken out its own options by now.
  std::vector<std::string> words;
  const QStringList arguments = QCoreApplication::arguments();
  // Starts at 1 to leave out the program's name.
  for (qsizetype i = 1; i < arguments.size(); ++i) words.push_back(arguments[i].toStdString());
  Options options = ParseOptions(words);
  // Help and version have returned above, so a bad option is the one action that still needs an
  // answer here; it goes to stderr with status 2.
  if (options.action == Options::kBadOption) {
    std::fprintf(stderr, "dovrel: unknown option '%s'\n%s", options.badOption.c_str(), kUsageLine);
    return 2;
  }
  return RunReader(settings, options.today ? StartOn::kToday : StartOn::kRememberedLesson);
}
