#include "desktop/single_instance.h"

#include <sys/stat.h>

#include <QChildEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "desktop/runtime_folder.h"

namespace {

// Open connections at once; a new one beyond them pushes out the oldest.
constexpr size_t kMaxOpenConnections = 8;
// A sender has this long to send its line.
constexpr int kRequestMs = 2000;
// Waits before listening again after the socket was lost.
constexpr int kFirstRetryMs = 50;
constexpr int kLastRetryMs = 1000;

InstanceChannel* g_live = nullptr;

QString RuntimeFolder() {
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return base + "/dovrel";
}

// Qt's server closes itself, and deletes its socket, when taking a
// connection fails (no descriptor left); it says so only by deleting its
// notifier, a child of its own.
class WatchedServer final : public QLocalServer {
 public:
  WatchedServer(std::function<void()> lost, QObject* parent) : QLocalServer(parent), lost_(std::move(lost)) {}

 protected:
  void childEvent(QChildEvent* event) override {
    QLocalServer::childEvent(event);
    if (event->removed() && !isListening() && lost_) lost_();
  }

 private:
  std::function<void()> lost_;
};

enum class Reply { kNoPeer, kAnswer, kSilent, kGarbage };

// One request to the running copy. kNoPeer: nobody took it (the copy is
// not listening yet, or went away), worth trying again.
Reply AskRunningCopy(const QString& path, QByteArray request, int waitMs, QByteArray* answer) {
  QElapsedTimer clock;
  clock.start();
  QLocalSocket socket;
  socket.setReadBufferSize(kMaxAnswerLine);
  socket.connectToServer(path);
  if (!socket.waitForConnected(std::min(waitMs, 500))) return Reply::kNoPeer;
  socket.write(request + "\n");
  socket.flush();
  while (!socket.canReadLine()) {
    if (socket.bytesAvailable() >= static_cast<qint64>(kMaxAnswerLine)) return Reply::kGarbage;
    if (socket.state() != QLocalSocket::ConnectedState) return Reply::kNoPeer;
    int left = waitMs - static_cast<int>(clock.elapsed());
    if (left <= 0) return Reply::kSilent;
    socket.waitForReadyRead(std::min(left, 100));
  }
  *answer = socket.readLine().trimmed();
  return Reply::kAnswer;
}

bool IsAnswer(const QByteArray& a) {
  for (std::string_view known : {kAnswerToday, kAnswerForward, kAnswerUnchanged})
    if (a == QByteArray(known.data(), static_cast<qsizetype>(known.size()))) return true;
  return false;
}

}  // namespace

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
  // running copy: this copy runs alone and says so, once.
  QString problem = RuntimeFolderProblem(qEnvironmentVariable("XDG_RUNTIME_DIR"));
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

void InstanceChannel::Listen() {
  if (!lock_ || !lock_->isLocked()) return;
  if (!server_) {
    server_ = new WatchedServer([this] { WatchListening(); }, this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
      if (!serving_) return;
      while (QLocalSocket* s = server_->nextPendingConnection()) Admit(s);
    });
  }
  QLocalServer::removeServer(SocketPath());  // a dead copy's; the lock is ours
  if (server_->listen(SocketPath())) {
    retryMs_ = 0;
    if (serving_)
      while (QLocalSocket* s = server_->nextPendingConnection()) Admit(s);
    return;
  }
  WatchListening();
}

// Listens again, after a wait that grows while it keeps failing.
void InstanceChannel::WatchListening() {
  if (!server_ || server_->isListening() || !lock_) return;
  retryMs_ = std::clamp(retryMs_ * 2, kFirstRetryMs, kLastRetryMs);
  QTimer::singleShot(retryMs_, this, [this] {
    if (server_ && !server_->isListening()) Listen();
  });
}

void InstanceChannel::Serve(std::function<std::string_view(InstanceRequest)> handle) {
  handle_ = std::move(handle);
  serving_ = true;
  if (server_)
    while (QLocalSocket* s = server_->nextPendingConnection()) Admit(s);
}

void InstanceChannel::Admit(QLocalSocket* socket) {
  if (open_.size() >= kMaxOpenConnections) Drop(open_.front());
  open_.push_back(socket);
  socket->setReadBufferSize(kMaxRequestLine);
  connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
  connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Drop(socket); });
  QTimer::singleShot(kRequestMs, socket, [this, socket] { Drop(socket); });
  ReadRequest(socket);
}

// One request a connection. A line too long is refused whole.
void InstanceChannel::ReadRequest(QLocalSocket* socket) {
  if (std::find(open_.begin(), open_.end(), socket) == open_.end()) return;
  std::string_view answer = kAnswerRefused;
  if (socket->canReadLine()) {
    QByteArray line = socket->readLine();
    line.chop(1);
    InstanceRequest request = ParseInstanceRequest(std::string_view(line.constData(), line.size()));
    if (request != InstanceRequest::kRefused) {
      disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
      QPointer<QLocalSocket> alive(socket);
      answer = handle_(request);  // may run a nested loop (a message box)
      if (!alive) return;
    }
  } else if (socket->bytesAvailable() < static_cast<qint64>(kMaxRequestLine)) {
    return;  // the rest of the line is still to come
  }
  disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
  socket->write(QByteArray(answer.data(), static_cast<qsizetype>(answer.size())) + "\n");
  socket->flush();  // the run may end before the loop turns again
  socket->disconnectFromServer();
}

void InstanceChannel::Drop(QLocalSocket* socket) {
  auto it = std::find(open_.begin(), open_.end(), socket);
  if (it == open_.end()) return;
  open_.erase(it);
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void InstanceChannel::Release() {
  serving_ = false;
  while (!open_.empty()) Drop(open_.front());
  QLocalServer* server = server_;
  server_ = nullptr;
  delete server;  // stops listening and removes the socket
  if (lock_ && lock_->isLocked()) lock_->unlock();
  lock_.reset();
  if (g_live == this) g_live = nullptr;
}
