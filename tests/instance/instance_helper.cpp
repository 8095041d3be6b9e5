// SPDX-License-Identifier: GPL-3.0-or-later
// A small program on the single-instance channel, for its tests.
//   instance_helper serve [hidden]  first copy: a window (hidden: not in
//       front), then "ready"; prints "today" or "forward" for a hand-over
//       and "close" for the close request, which ends it. Reads "exhaust"
//       (use up every file descriptor) and "release" on stdin.
//   instance_helper second WAIT-MS  a start: prints what it found.
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "desktop/hand_over.h"
#include "desktop/single_instance.h"

using namespace dovrel;

namespace {

const char kKey[] = "Instance Test";

void Say(const char* text) {
  std::printf("%s\n", text);
  std::fflush(stdout);
}

std::vector<int> g_held;

void Exhaust() {
  rlimit limit{256, 256};
  setrlimit(RLIMIT_NOFILE, &limit);
  for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) g_held.push_back(fd);
  Say("exhausted");
}

void Release() {
  for (int fd : g_held) close(fd);
  g_held.clear();
  Say("released");
}

int Serve(bool hidden) {
  InstanceChannel channel(kKey);
  if (channel.Start(2000) != InstanceChannel::kFirst) return 4;
  QWidget window;
  window.resize(200, 200);
  if (!hidden) window.show();
  channel.Serve([&window](InstanceRequest request) -> std::string_view {
    if (request == InstanceRequest::kClose) {
      Say("close");
      QCoreApplication::exit(0);
      return kAnswerClosing;
    }
    std::string_view answer = HandOver(&window, [] { Say("today"); });
    if (answer == kAnswerForward) Say("forward");
    return answer;
  });
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&input] {
    char line[64] = {};
    ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
    if (n <= 0) input.setEnabled(false);
    if (!std::strncmp(line, "exhaust", 7)) Exhaust();
    if (!std::strncmp(line, "release", 7)) Release();
  });
  Say("ready");
  return QApplication::exec();
}

int Second(int waitMs) {
  InstanceChannel channel(kKey);
  switch (channel.Start(waitMs)) {
    case InstanceChannel::kFirst: Say("first"); return 0;
    case InstanceChannel::kAlone: Say("alone"); return 0;
    case InstanceChannel::kHandedOver: Say("handed-over"); return 0;
    case InstanceChannel::kNotAnswering: Say("not-answering"); return 3;
  }
  return 5;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (argc >= 2 && !std::strcmp(argv[1], "serve")) return Serve(argc >= 3 && !std::strcmp(argv[2], "hidden"));
  if (argc >= 3 && !std::strcmp(argv[1], "second")) return Second(std::atoi(argv[2]));
  std::fprintf(stderr, "usage: instance_helper serve [hidden] | second WAIT-MS\n");
  return 2;
}
