// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's own start, as main() makes it, ended at the first paint of
// the lesson's text widget.
#include <QApplication>

#include "bench/starters/first_paint.h"
#include "desktop/application.h"
#include "desktop/run_reader.h"
#include "desktop/text_widget.h"
#include "platform/resources.h"
#include "platform/settings_file_qt.h"
#include "platform/settings_store.h"
#include "resources/builtin_resources.h"
#include "state/product_names.h"

using namespace dovrel;

int main(int argc, char** argv) {
  SetResourceTable(BuiltInResources());
  SettingsStore settings(DesktopSettingsFile(), kSettingsKey);
  PrepareReaderApplication();
  QApplication application(argc, argv);
  SetUpReaderApplication(application, settings);
  ExitAfterFirstPaint<TextWidget> exitAfterPaint;
  application.installEventFilter(&exitAfterPaint);
  return RunReader(settings, StartOn::kRememberedLesson);
}
