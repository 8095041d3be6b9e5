#include "platform/headless_application.h"

#include <QGuiApplication>

#include <cstdlib>

#include "platform/application_attributes.h"

void StartHeadlessApplication() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  PrepareApplicationAttributes();
  static int argc = 1;
  static char name[] = "dovrel-tool";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process: fonts and images made with it may be
  // released by static destructors after main returns.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}
