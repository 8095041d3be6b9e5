// A tiny program for the single-instance tests.
//   instance_helper serve [hidden|dialog|busy]
//                                    first copy: makes the window (hidden, or
//                                    with a dialog of its own in front) and
//                                    runs; prints "ready", then "today" for
//                                    each command 108 and "activated" when it
//                                    comes to the front; exits at 1023. Busy:
//                                    command 108 goes on handling events for
//                                    two seconds, as a message box would, and
//                                    then prints "handled".
//   instance_helper second           the start-up hand-over: prints what it did.
//   instance_helper send MSG FIRST   sends one message to the running copy.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dialog.h"
#include "platform/message_loop.h"
#include "platform/window.h"

namespace {

const char16_t kName[] = u"Instance Test - 1";
bool g_busy = false;

void Say(const char* text) {
  std::printf("%s\n", text);
  std::fflush(stdout);
}

intptr_t DialogProcedure(Window*, uint32_t message, uintptr_t, intptr_t) {
  if (message == kMsgInitDialog) Say("ready");
  return 0;
}

intptr_t Procedure(Window* w, uint32_t message, uintptr_t first, intptr_t second) {
  switch (message) {
    case kMsgCommand:
      if (LowWord(first) == 108) Say("today");
      if (LowWord(first) == 108 && g_busy) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
          DispatchPendingMessages();
          QThread::msleep(10);
        }
        Say("handled");
      }
      if (LowWord(first) == 40005) Say("exit-command");
      if (LowWord(first) == 500) RunDialogFromText("dialog 80 60 \"Own dialog\"\n", w, DialogProcedure, 0);
      return 0;
    case kMsgActivate:
      if (LowWord(first)) Say("activated");
      return 0;
    case kMsgCloseRequest:
      DestroyWindow(w);
      return 0;
    case kMsgDestroy:
      PostQuit(0);
      return 0;
    default:
      return DefaultProcedure(w, message, first, second);
  }
}

int Serve(bool hidden, bool dialog) {
  RegisterWindowClass(kName, Procedure);
  if (FindTopLevelWindow(kName, kName)) {
    Say("found-another");
    return 3;
  }
  Window* w = CreateTopLevelWindow(kName, kName, hidden ? 0u : static_cast<uint32_t>(kStyleVisible), 0, 0, 200, 200, nullptr);
  if (!w) return 4;
  if (dialog) PostMessage(w, kMsgCommand, 500, 0);
  else Say("ready");
  Message m;
  while (GetNextMessage(&m) > 0) DispatchMessage(m);
  Say("quit");
  return static_cast<int>(m.first);
}

// The hand-over of a second start.
int Second() {
  Window* running = FindTopLevelWindow(kName, kName);
  if (!running) {
    Say("alone");
    return 0;
  }
  Window* front = GetForegroundWindow();
  Window* top = front;
  while (top && GetParentWindow(top)) top = GetParentWindow(top);
  if (running == front) {
    SendMessage(running, kMsgCommand, 108, 0);
    Say("sent-today");
  }
  if (running != top) {
    BringWindowForward(running);
    Say("brought-forward");
  }
  Say("done");
  return 0;
}

int Send(uint32_t message, uintptr_t first) {
  Window* running = FindTopLevelWindow(kName, kName);
  if (!running) return 5;
  SendMessage(running, message, first, 0);
  Say("sent");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  g_busy = argc >= 3 && !std::strcmp(argv[2], "busy");
  if (argc >= 2 && !std::strcmp(argv[1], "serve"))
    return Serve(argc >= 3 && !std::strcmp(argv[2], "hidden"), argc >= 3 && !std::strcmp(argv[2], "dialog"));
  if (argc >= 2 && !std::strcmp(argv[1], "second")) return Second();
  if (argc >= 4 && !std::strcmp(argv[1], "send"))
    return Send(static_cast<uint32_t>(std::atoi(argv[2])), static_cast<uintptr_t>(std::atoll(argv[3])));
  std::fprintf(stderr, "usage: instance_helper serve [hidden|dialog|busy] | second | send MSG FIRST\n");
  return 2;
}
