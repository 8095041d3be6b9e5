// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/single_instance.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "desktop/local_socket.h"
#include "desktop/runtime_folder.h"

namespace dovrel {

namespace {

// Open connections at once; a new one beyond them pushes out the oldest.
constexpr size_t kMaxOpenConnections = 8;
// A sender has this long to send its line.
constexpr int kRequestMs = 2000;
// The answer is a few bytes on a connection nothing was written to yet.
constexpr int kAnswerMs = 200;
// A starting copy's wait for the running copy to take its connection.
constexpr int kConnectMs = 500;
// Waits before listening or taking connections again after that failed.
constexpr int kFirstRetryMs = 50;
constexpr int kLastRetryMs = 1000;

InstanceChannel* g_live = nullptr;

QString RuntimeFolder() {
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return base + "/dovrel";
}

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

enum class Reply { kNoPeer, kAnswer, kSilent, kGarbage };

// The request sent on a connection and the answer line read back, within
// waitMs from `clock`'s start.
Reply Exchange(int fd, std::string_view request, const QElapsedTimer& clock, int waitMs, QByteArray* answer) {
  if (!SendAll(fd, std::string(request) + "\n", waitMs)) return Reply::kNoPeer;
  std::string received, line;
  for (;;) {
    switch (TakeLine(fd, received, kMaxAnswerLine, line)) {
      case LineState::kLine: *answer = QByteArray::fromStdString(line).trimmed(); return Reply::kAnswer;
      case LineState::kTooLong: return Reply::kGarbage;
      case LineState::kClosed: return Reply::kNoPeer;
      case LineState::kWaiting: break;
    }
    int left = waitMs - static_cast<int>(clock.elapsed());
    if (left <= 0) return Reply::kSilent;
    WaitReadable(fd, left);
  }
}

// One request to the running copy. kNoPeer: nobody took it (the copy is
// not listening yet, or went away), worth trying again.
Reply AskRunningCopy(const QString& path, std::string_view request, int waitMs, QByteArray* answer) {
  QElapsedTimer clock;
  clock.start();
  int fd = ConnectLocal(NativePath(path), std::min(waitMs, kConnectMs));
  if (fd < 0) return Reply::kNoPeer;
  Reply reply = Exchange(fd, request, clock, waitMs, answer);
  close(fd);
  return reply;
}

bool IsAnswer(const QByteArray& a) {
  for (std::string_view known : {kAnswerToday, kAnswerForward, kAnswerUnchanged})
    if (a == QByteArray(known.data(), static_cast<qsizetype>(known.size()))) return true;
  return false;
}

}  // namespace

// A sender's connection until it is answered or dropped. Its notifier may be
// the one whose signal runs when the connection goes: it is deleted later.
struct InstanceChannel::Connection {
  uint64_t id;
  int fd;
  QSocketNotifier* readable;
  std::string received;
};

InstanceChannel::InstanceChannel(const QString& key) : folder_(RuntimeFolder()), key_(key) {}

InstanceChannel::~InstanceChannel() { Release(); }

QString InstanceChannel::SocketPath() const { return folder_ + "/" + key_ + ".socket"; }
QString InstanceChannel::LockPath() const { return folder_ + "/" + key_ + ".lock"; }

void InstanceChannel::ReleaseLiveChannel() {
  if (g_live) g_live->Release();
}

bool InstanceChannel::TakeLock() {
  lock_ = std::make_unique<QLockFile>(LockPath());
  lock_->setStaleLockTime(0);  // a live copy keeps its lock however long it runs
  return lock_->tryLock(0);
}

InstanceChannel::Role InstanceChannel::Start(int waitMs) {
  // Without a private runtime folder another user could answer for the
  // running copy: this copy runs alone and says so, once. So it does when
  // the socket's path is too long to be reached.
  QString problem = RuntimeFolderProblem(qEnvironmentVariable("XDG_RUNTIME_DIR"));
  if (problem.isEmpty() && !FitsLocalSocketPath(NativePath(SocketPath())))
    problem = QStringLiteral("the socket path %1 is too long").arg(SocketPath());
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "dovrel: %s; this copy runs on its own, not handing over to one already running\n",
                 qPrintable(problem));
    return kAlone;
  }
  QDir().mkpath(folder_);
  chmod(QFile::encodeName(folder_).constData(), 0700);
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (TakeLock()) {
      g_live = this;
      Listen();
      return kFirst;
    }
    if (lock_->error() != QLockFile::LockFailedError) return kAlone;
    lock_.reset();
    int left = waitMs - static_cast<int>(clock.elapsed());
    if (left <= 0) return kNotAnswering;
    QByteArray answer;
    switch (AskRunningCopy(SocketPath(), "108", left, &answer)) {
      case Reply::kAnswer: return IsAnswer(answer) ? kHandedOver : kNotAnswering;
      case Reply::kSilent:
      case Reply::kGarbage: return kNotAnswering;
      case Reply::kNoPeer: QThread::msleep(50); break;
    }
  }
}

// Until Serve, senders wait in the listener's queue.
void InstanceChannel::Listen() {
  std::string path = NativePath(SocketPath());
  unlink(path.c_str());  // a dead copy's; the lock is ours
  listener_ = ListenLocal(path);
  if (listener_ < 0) return RetryLater();
  retryMs_ = 0;
  listening_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  listening_->setEnabled(serving_);
  connect(listening_, &QSocketNotifier::activated, this, [this] { AcceptWaiting(); });
  AcceptWaiting();
}

// Tries again after a wait that grows while it keeps failing.
void InstanceChannel::RetryLater() {
  retryMs_ = std::clamp(retryMs_ * 2, kFirstRetryMs, kLastRetryMs);
  QTimer::singleShot(retryMs_, this, [this] { Resume(); });
}

void InstanceChannel::Resume() {
  if (!lock_) return;  // released meanwhile
  if (listener_ < 0) return Listen();
  listening_->setEnabled(serving_);
  AcceptWaiting();
}

void InstanceChannel::Serve(std::function<std::string_view(InstanceRequest)> handle) {
  handle_ = std::move(handle);
  serving_ = true;
  if (listening_) listening_->setEnabled(true);
  AcceptWaiting();
}

// A handler may run a nested loop, in which the channel may pause or go:
// each turn looks again.
void InstanceChannel::AcceptWaiting() {
  while (serving_ && listening_ && listening_->isEnabled()) {
    int fd = AcceptLocal(listener_);
    if (fd >= 0) {
      retryMs_ = 0;
      Admit(fd);
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    if (errno == ECONNABORTED) continue;
    // Out of descriptors, most likely: the waiting connection stays readable
    // and would wake the loop at once, so listening pauses.
    listening_->setEnabled(false);
    RetryLater();
  }
}

void InstanceChannel::Admit(int fd) {
  if (open_.size() >= kMaxOpenConnections) Drop(open_.front()->id);
  uint64_t id = ++lastId_;
  auto* readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  open_.push_back(std::make_unique<Connection>(Connection{id, fd, readable, {}}));
  connect(readable, &QSocketNotifier::activated, this, [this, id] { ReadRequest(id); });
  QTimer::singleShot(kRequestMs, readable, [this, id] { Drop(id); });
  ReadRequest(id);
}

// One request a connection. A line too long is refused whole.
void InstanceChannel::ReadRequest(uint64_t id) {
  Connection* c = Find(id);
  if (!c) return;
  std::string line;
  std::string_view answer = kAnswerRefused;
  switch (TakeLine(c->fd, c->received, kMaxRequestLine, line)) {
    case LineState::kWaiting: return;  // the rest of the line is still to come
    case LineState::kClosed: return Drop(id);
    case LineState::kTooLong: break;
    case LineState::kLine: {
      c->readable->setEnabled(false);
      InstanceRequest request = ParseInstanceRequest(line);
      if (request == InstanceRequest::kRefused) break;
      answer = handle_(request);  // may run a nested loop (a message box)
      c = Find(id);
      if (!c) return;  // dropped meanwhile
      break;
    }
  }
  // Sent before the close: the run may end before the loop turns again.
  SendAll(c->fd, std::string(answer) + "\n", kAnswerMs);
  Drop(id);
}

size_t InstanceChannel::IndexOf(uint64_t id) const {
  auto it = std::find_if(open_.begin(), open_.end(), [id](const auto& c) { return c->id == id; });
  return static_cast<size_t>(it - open_.begin());
}

InstanceChannel::Connection* InstanceChannel::Find(uint64_t id) {
  size_t i = IndexOf(id);
  return i < open_.size() ? open_[i].get() : nullptr;
}

void InstanceChannel::Drop(uint64_t id) {
  size_t i = IndexOf(id);
  if (i == open_.size()) return;
  std::unique_ptr<Connection> c = std::move(open_[i]);
  open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
  c->readable->setEnabled(false);
  c->readable->deleteLater();
  close(c->fd);
}

void InstanceChannel::Release() {
  serving_ = false;
  while (!open_.empty()) Drop(open_.front()->id);
  if (listening_) {
    listening_->setEnabled(false);
    listening_->deleteLater();
    listening_ = nullptr;
  }
  if (listener_ >= 0) {
    close(listener_);
    listener_ = -1;
    unlink(NativePath(SocketPath()).c_str());  // before the lock goes: the next copy's may be there then
  }
  if (lock_ && lock_->isLocked()) lock_->unlock();
  lock_.reset();
  if (g_live == this) g_live = nullptr;
}

}  // namespace dovrel
