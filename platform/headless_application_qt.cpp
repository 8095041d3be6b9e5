// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless_application.h"

#include <QGuiApplication>

#include <QString>

#include <cstdlib>

#include "platform/application_attributes.h"

namespace dovrel {

namespace {

QtMessageHandler g_previousHandler = nullptr;

// Nothing off screen needs a runtime folder, so Qt's word that there is none
// (under cron or CI) is no news to the user; every other message goes on.
void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")) &&
      message.contains(QLatin1String("XDG_RUNTIME_DIR")))
    return;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

}  // namespace

void StartHeadlessApplication() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  PrepareApplicationAttributes();
  g_previousHandler = qInstallMessageHandler(DropRuntimeFolderNotice);
  static int argc = 1;
  static char name[] = "dovrel-tool";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process: fonts and images made with it may be
  // released by static destructors after main returns.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace dovrel
