// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/quit_signals.h"

#include <errno.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace dovrel {

namespace {

// Carries signals over into the event loop. Wake writes to one end of a socket pair; the notifier
// on the other end drains it and calls quit_. The pair is shared by the whole file, as a handler
// gets no context, so there is room for one QuitSignals at a time.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_pair[2] = {-1, -1};

void Wake(int) {
  // write() may change errno under the code that the signal interrupted.
  int saved = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t n = write(g_pair[0], &byte, 1);
  errno = saved;
}

void SetHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) sigaction(s, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) : quit_(std::move(quit)) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pair) != 0) return;
  notifier_ = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[64];
    // The socket does not block, so the loop stops once it is empty; signals that pile up give one
    // quit_ call.
    while (read(g_pair[1], bytes, sizeof bytes) > 0) {
    }
    quit_();
  });
  SetHandler(Wake);
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  SetHandler(SIG_DFL);
  delete notifier_;
  close(g_pair[0]);
  close(g_pair[1]);
  g_pair[0] = g_pair[1] = -1;
}

}  // namespace dovrel
