/*
 * Lets one running copy hold a lock file and answer requests from later copies over a local
 * socket. StartInstanceChannel decides the role: the lock holder listens, the others ask. A
 * request is one line of space-separated fields starting with a verb, and the answer is one word
 * on a line. A later copy begins with FindWindowOfRunningCopy, whose proxy window of kind Remote
 * the other calls need. The asking side blocks while it waits; the serving side is driven by Qt
 * signals.
 */
#include "platform/single_instance.h"

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include "platform/messages.h"
#include "platform/window_record.h"

namespace {

struct Channel {
  QLockFile* lock = nullptr;
  QLocalServer* server = nullptr;
  bool unusable = false;  // the runtime folder cannot hold a lock: every copy runs alone
};

Channel& channel() {
  static Channel c;
  return c;
}

QString Folder() {
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return base + "/dovrel";
}

QString SocketPath() { return Folder() + "/instance.socket"; }

// Percent-encoding turns spaces and line ends inside a text into %20 and the like, so they cannot
// split the request's fields or lines.
QByteArray Field(const std::u16string& s) { return QUrl::toPercentEncoding(ToQString(s)); }
std::u16string UnField(const QByteArray& b) { return FromQString(QUrl::fromPercentEncoding(b)); }

bool HasTopLevelWindow() {
  for (Window* w : LiveWindows())
    if (w->kind == WindowKind::TopLevel) return true;
  return false;
}

QByteArray Front(Window* main) {
  QWidget* active = QApplication::activeWindow();
  if (!active) return "none";
  return active == main->frame ? "main" : "other";
}

// Only the hand-over of command 108 and the close request come from outside.
QByteArray Deliver(Window* main, const QList<QByteArray>& f) {
  // The six fields are send, class, title, message, first and second; a close request is delivered
  // with its second value replaced by 0.
  if (f.size() != 6) return "ignored";
  uint32_t message = f[3].toUInt();
  uintptr_t first = f[4].toULongLong();
  bool today = message == kMsgCommand && first == 108 && f[5] == "0";
  bool close = message == kMsgCloseRequest;
  if (!today && !close) return "ignored";
  SendMessage(main, message, first, 0);
  return "done";
}

QByteArray Answer(const QByteArray& request) {
  QList<QByteArray> f = request.trimmed().split(' ');
  if (f.size() < 3) return "ignored";
  Window* main = FindLocalTopLevel(UnField(f[1]), UnField(f[2]));
  // "wait" means this copy has no top-level window at all yet, so the asker tries again; "no" is
  // final.
  if (f[0] == "find") return main ? "yes" : HasTopLevelWindow() ? "no" : "wait";
  if (!main) return "no";
  if (f[0] == "front") return Front(main);
  if (f[0] == "forward") {
    BringWindowForward(main);
    return "done";
  }
  if (f[0] == "send") return Deliver(main, f);
  return "ignored";
}

// A command may run the program's own loop (a message box), where a sender
// that went away has its socket deleted: the socket is looked at again after.
void Serve(QLocalSocket* socket) {
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
    QPointer<QLocalSocket> alive(socket);
    while (alive && alive->canReadLine()) {
      QByteArray reply = Answer(alive->readLine(1024)) + "\n";
      if (!alive) return;
      alive->write(reply);
      alive->flush();
    }
    // What is left here has no line end; over 1024 bytes of it ends the connection instead of
    // filling memory.
    if (alive && alive->bytesAvailable() > 1024) alive->abort();
  });
}

void Shutdown() {
  Channel& c = channel();
  // The server goes first, while the lock still keeps other copies out: closing it removes the
  // socket file, which could otherwise be a successor's.
  delete c.server;
  c.server = nullptr;
  delete c.lock;  // unlocks
  c.lock = nullptr;
}

// One request, one answer line; empty when the running copy cannot be reached.
QByteArray Ask(const QByteArray& request, int timeoutMs) {
  QLocalSocket socket;
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    socket.connectToServer(SocketPath());
    if (socket.waitForConnected(500)) break;
    // The running copy takes its lock before it listens, so a refused connection is retried for
    // about 3 seconds.
    if (clock.elapsed() > 3000) return {};
    QThread::msleep(50);
  }
  socket.write(request + "\n");
  socket.waitForBytesWritten(1000);
  while (!socket.canReadLine()) {
    if (socket.state() != QLocalSocket::ConnectedState || clock.elapsed() > timeoutMs) return {};
    socket.waitForReadyRead(100);
  }
  return socket.readLine().trimmed();
}

QByteArray Request(const char* verb, Window* w) {
  return QByteArray(verb) + " " + Field(w->className) + " " + Field(w->title);
}

Window* RemoteProxy(WindowKind kind, const std::u16string& cls, const std::u16string& title, Window* parent) {
  for (Window* w : LiveWindows())
    if (w->kind == kind && w->className == cls && w->title == title) return w;
  Window* w = NewWindow(kind);
  w->className = cls;
  w->title = title;
  w->parent = parent;
  return w;
}

}  // namespace

std::string InstanceChannelFolder() { return Folder().toStdString(); }

// True means this process may go on as the running copy; false means another holds the lock, or
// there is no application object yet.
bool StartInstanceChannel() {
  Channel& c = channel();
  if (c.lock || c.unusable) return true;
  if (!QCoreApplication::instance()) return false;
  QString folder = Folder();
  QDir().mkpath(folder);
  chmod(QFile::encodeName(folder).constData(), 0700);
  auto* lock = new QLockFile(folder + "/instance.lock");
  lock->setStaleLockTime(0);  // a live copy keeps its lock however long it runs
  if (!lock->tryLock(0)) {
    // LockFailedError means another copy holds the lock; a different error is remembered and lets
    // this copy run alone.
    c.unusable = lock->error() != QLockFile::LockFailedError;
    delete lock;
    return c.unusable;
  }
  c.lock = lock;
  // A crashed copy can leave its socket file behind, which would make listen fail; holding the
  // lock shows that no live copy owns it.
  QLocalServer::removeServer(SocketPath());
  c.server = new QLocalServer;
  c.server->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(c.server, &QLocalServer::newConnection, c.server, [] {
    while (QLocalSocket* s = channel().server->nextPendingConnection()) Serve(s);
  });
  c.server->listen(SocketPath());
  qAddPostRoutine(Shutdown);
  return true;
}

Window* FindWindowOfRunningCopy(const std::u16string& className, const std::u16string& title) {
  // Asking has a side effect: when no other copy holds the lock, this process takes it and starts
  // serving.
  if (StartInstanceChannel()) return nullptr;  // no other copy runs
  QByteArray request = QByteArray("find ") + Field(className) + " " + Field(title);
  QElapsedTimer clock;
  clock.start();
  QByteArray answer = Ask(request, 5000);
  while (answer == "wait" && clock.elapsed() < 5000) {
    QThread::msleep(100);
    answer = Ask(request, 5000);
  }
  return answer == "yes" ? RemoteProxy(WindowKind::Remote, className, title, nullptr) : nullptr;
}

Window* ForegroundWindowOfRunningCopy() {
  for (Window* w : LiveWindows()) {
    if (w->kind != WindowKind::Remote) continue;
    QByteArray answer = Ask(Request("front", w), 5000);
    if (answer == "main") return w;
    // Another window of that copy is active, say a dialog; its proxy gets the main window's proxy
    // as parent.
    if (answer == "other") return RemoteProxy(WindowKind::RemoteOther, w->className, w->title, w);
  }
  return nullptr;
}

void BringRunningCopyForward(Window* w) {
  if (w && w->kind == WindowKind::Remote) Ask(Request("forward", w), 5000);
}

intptr_t SendToRunningCopy(Window* w, uint32_t message, uintptr_t first, intptr_t second) {
  if (!w || w->kind != WindowKind::Remote) return 0;
  QByteArray request = Request("send", w) + " " + QByteArray::number(message) + " " +
                       QByteArray::number(static_cast<qulonglong>(first)) + " " +
                       QByteArray::number(static_cast<qlonglong>(second));
  // Waits longer than the other requests, since the answer comes only after the receiving side's
  // SendMessage returns.
  Ask(request, 30000);
  return 0;
}
