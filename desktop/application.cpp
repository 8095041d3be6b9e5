// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/application.h"

#include <QApplication>
#include <QEvent>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "desktop/deferred_icons_style.h"
#include "desktop/font_config_ahead.h"
#include "desktop/interface_language.h"
#include "desktop/latin_shortcuts.h"
#include "desktop/program_icon.h"
#include "desktop/serial_fills_style.h"
#include "platform/application_attributes.h"
#include "state/product_names.h"

namespace dovrel {

namespace {

// A window that is not painted for this long (one started minimized) gets
// the icon all the same.
constexpr int kIconLatestMs = 1000;

QtMessageHandler g_previousHandler = nullptr;
QString g_platformReason;

// While the application object is made: Qt's platform plugin messages are
// held back, and its fatal word that none could start (with advice to
// reinstall) becomes "no display" and exit status 1. Nothing is open yet,
// so leaving at once loses nothing.
void WatchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
    std::fprintf(stderr, "dovrel: no display%s%s\n", g_platformReason.isEmpty() ? "" : ": ",
                 qPrintable(g_platformReason));
    std::_Exit(1);
  }
  if (context.category && QByteArray(context.category).startsWith("qt.qpa")) {
    if (g_platformReason.isEmpty()) g_platformReason = message;
    return;
  }
  if (g_previousHandler) g_previousHandler(type, context, message);
}

// Sets the program's icon on the application once the widget watched has
// been painted, or after a while, and goes.
class IconAfterFirstPaint final : public QObject {
 public:
  explicit IconAfterFirstPaint(QWidget& watched) : QObject(&watched), watched_(watched) {
    watched.installEventFilter(this);
    latest_.setSingleShot(true);
    connect(&latest_, &QTimer::timeout, this, &IconAfterFirstPaint::SetIcon);
    latest_.start(kIconLatestMs);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched_.removeEventFilter(this);
      latest_.start(0);  // once the paint is on the screen
    }
    return false;
  }

 private:
  void SetIcon() {
    watched_.removeEventFilter(this);
    QApplication::setWindowIcon(ProgramIcon());
    deleteLater();
  }

  QWidget& watched_;
  QTimer latest_;
};

}  // namespace

void PrepareReaderApplication() {
  BeginReadingFontConfiguration();
  PrepareApplicationAttributes();
  g_previousHandler = qInstallMessageHandler(WatchPlatformStart);
}

void ReaderApplicationStarted() {
  qInstallMessageHandler(g_previousHandler);
  g_platformReason.clear();
}

void SetUpReaderApplication(QApplication& application, const SettingsStore& settings) {
  EndReadingFontConfiguration();
  // No display name: Qt would append it to the window's title.
  application.setApplicationName(QString::fromUtf16(kProgramName));
  application.setDesktopFileName("dovrel");
  InstallLatinShortcuts(application);
  application.setStyle(SerialFillsStyle(DeferredIconsStyle(QApplication::style()->name())));
  // The menu bar is the window's own: not asking the session bus for a
  // desktop-wide menu spares a connection and a thread at each start.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  ApplyInterfaceLanguage(HebrewInterface(StoredInterfaceLanguage(settings)));
}

void SetIconAfterFirstPaint(QWidget& first) { new IconAfterFirstPaint(first); }

}  // namespace dovrel
