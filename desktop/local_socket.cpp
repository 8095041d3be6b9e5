// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/local_socket.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace dovrel {

namespace {

using Clock = std::chrono::steady_clock;

// The length is checked before the copy, so the path and its closing zero fit in sun_path.
bool ToAddress(const std::string& path, sockaddr_un& address) {
  if (!FitsLocalSocketPath(path)) {
    errno = ENAMETOOLONG;
    return false;
  }
  address = {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

const sockaddr* Generic(const sockaddr_un& address) { return reinterpret_cast<const sockaddr*>(&address); }

int NewSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Closes `fd` and gives -1, keeping the errno of what failed.
int CloseFailed(int fd) {
  int error = errno;
  close(fd);
  errno = error;
  return -1;
}

int MsLeft(Clock::time_point deadline) {
  // Rounded up, so a last 0.3 ms counts as 1 and 0 means the deadline has come; the floor at 0
  // matters because poll takes a negative timeout as no limit.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::max<decltype(left)>(left, 0));
}

}  // namespace

bool FitsLocalSocketPath(const std::string& path) {
  // The strict comparison leaves room for the closing zero. A zero inside the path would end the
  // file name early.
  return !path.empty() && path.size() < sizeof(sockaddr_un::sun_path) && path.find('\0') == std::string::npos;
}

int ListenLocal(const std::string& path) {
  sockaddr_un address;
  if (!ToAddress(path, address)) return -1;
  int fd = NewSocket();
  if (fd < 0) return -1;
  // After a failed bind the path is left alone: a file there was not made by this call.
  if (bind(fd, Generic(address), sizeof address) != 0) return CloseFailed(fd);
  // The folder is the user's alone already; the file is made so as well,
  // whatever the umask gave it.
  if (chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0 && listen(fd, SOMAXCONN) == 0) return fd;
  // From here on the socket file is this call's own and goes with the descriptor. The errno is
  // kept first, since close and unlink may change it.
  int error = errno;
  close(fd);
  unlink(path.c_str());
  errno = error;
  return -1;
}

int AcceptLocal(int listener) {
  for (;;) {
    int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

int ConnectLocal(const std::string& path, int timeoutMs) {
  sockaddr_un address;
  if (!ToAddress(path, address)) return -1;
  int fd = NewSocket();
  if (fd < 0) return -1;
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // Without blocking, a full queue says EAGAIN at once: ask again shortly.
  while (connect(fd, Generic(address), sizeof address) != 0) {
    // Any error but a full queue is final; with a timeout of 0 there is one attempt.
    if (errno != EAGAIN || MsLeft(deadline) == 0) return CloseFailed(fd);
    // With no descriptors poll is a plain sleep, here of 10 ms at most and not beyond the
    // deadline.
    poll(nullptr, 0, std::min(10, MsLeft(deadline)));
  }
  return fd;
}

// One deadline covers the whole call, not each wait. On false a part of the bytes may already be
// sent.
bool SendAll(int fd, std::string_view bytes, int timeoutMs) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!bytes.empty()) {
    ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    int left = MsLeft(deadline);
    if (left == 0) return false;
    pollfd watch{fd, POLLOUT, 0};
    poll(&watch, 1, left);
  }
  return true;
}

LineState TakeLine(int fd, std::string& received, std::size_t max, std::string& line) {
  bool closed = false;
  while (received.size() < max) {
    char chunk[1024];
    ssize_t n = recv(fd, chunk, std::min(sizeof chunk, max - received.size()), MSG_DONTWAIT);
    if (n > 0) {
      received.append(chunk, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes mean the peer has ended its stream; an error other than an empty queue counts as
    // closed too.
    closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  size_t end = received.find('\n');
  // Looked for before `closed` is considered, so a line sent just before the peer left still
  // arrives. `received` keeps the line and what follows it.
  if (end != std::string::npos) {
    line = received.substr(0, end);
    return LineState::kLine;
  }
  // With max 4, "abc\n" is a line and "abcd" is too long.
  if (received.size() >= max) return LineState::kTooLong;
  return closed ? LineState::kClosed : LineState::kWaiting;
}

void WaitReadable(int fd, int timeoutMs) {
  pollfd watch{fd, POLLIN, 0};
  poll(&watch, 1, timeoutMs);  // an interruption only ends the wait early
}

}  // namespace dovrel
