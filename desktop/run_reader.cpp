// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/run_reader.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "desktop/application.h"
#include "desktop/hand_over.h"
#include "desktop/last_way_out.h"
#include "desktop/question_box.h"
#include "desktop/quit_signals.h"
#include "desktop/reader_window.h"
#include "desktop/single_instance.h"
#include "desktop/text_widget.h"
#include "shell/commands.h"
#include "shell/font_choice.h"
#include "shell/reader.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "store/store_report.h"

namespace dovrel {

namespace {

// How long a new start waits for the running copy, which may itself still
// be starting.
constexpr int kInstanceWaitMs = 10000;
constexpr int kNotAnsweringExit = 3;

// The store's messages (a packed text that does not unpack whole) are the
// user's to see, over whichever window is in front.
void ReportInMessageBox(const char* message) {
  std::u16string text(message, message + std::strlen(message));
  AskQuestion(QApplication::activeWindow(), text, u"", QuestionButtons::kOk, QuestionIcon::kNone);
}

}  // namespace

int RunReader(SettingsStore& settings, StartOn startOn) {
  SetStoreReporter(ReportInMessageBox);
  AppState app = BeginStartup(settings, startOn);
  InstanceChannel channel(QString::fromUtf16(kSingleInstanceKey));
  switch (channel.Start(kInstanceWaitMs)) {
    case InstanceChannel::kHandedOver: return 0;
    case InstanceChannel::kNotAnswering:
      std::fprintf(stderr, "dovrel: a copy of the reader is running but not answering; not starting another\n");
      return kNotAnsweringExit;
    case InstanceChannel::kFirst:
    case InstanceChannel::kAlone: break;
  }
  LoadStartupSettings(app);

  ReaderWindow window(app);
  OutOfMemoryAbort abort(app, window);
  window.Create();
  SetIconAfterFirstPaint(*window.Text());
  if (app.startup.fullScreen)
    window.showFullScreen();
  else
    window.show();

  auto end = [&app, &window] { OnDestroy(app, window); };
  channel.Serve([&app, &window](InstanceRequest request) -> std::string_view {
    if (request == InstanceRequest::kClose) {
      OnCommand(app, window, kCloseRequest);
      return kAnswerClosing;
    }
    return HandOver(&window, [&app, &window] { OnCommand(app, window, kCommandToday); });
  });
  QuitSignals quitSignals(end);
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window, end);
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, end);
  LastWayOut lastWayOut(app);

  OfferFontOnFirstRun(app, window);
  // A way out taken while the first-run dialog was open ended its loop.
  if (window.QuitCode() >= 0) return window.QuitCode();
  int code = QApplication::exec();
  return window.QuitCode() >= 0 ? window.QuitCode() : code;
}

}  // namespace dovrel
