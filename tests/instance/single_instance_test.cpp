// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace dovrel {

namespace {

// Runs copies of a helper program as real processes and checks how they agree on which of them
// runs. The first copy holds a lock file and listens on a local socket; a later start talks to it
// there, prints how that went and ends. The fixture points XDG_RUNTIME_DIR at a folder of its own,
// so copies meet only within one test. Tests judge by printed lines, exit codes and the files in
// that folder. A first copy must have printed "ready" before anything is sent to its socket.
const QString kKey = "Instance Test";

// Copies of the helper share one runtime folder, as copies of the reader
// started by one user do.
class OneInstance : public ::testing::Test {
 protected:
  // An ASSERT that fails here makes gtest skip the test body, so no helper starts without a
  // folder.
  void SetUp() override { ASSERT_TRUE(runtime_.isValid()); }
  void TearDown() override {
    // A finished process has pid 0, and kill(0, ...) would reach every
    // process of the group: other tests that ctest runs beside this one.
    for (auto& p : running_) {
      if (p->state() == QProcess::NotRunning || p->processId() <= 0) continue;
      ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
      p->kill();
      // Reaps the child, within three seconds, so that its QProcess is not destroyed while it
      // still runs.
      p->waitForFinished(3000);
    }
  }

  // A helper that becomes the first copy makes this subfolder itself; the test that plays the
  // first copy has to make it.
  QString Folder() const { return runtime_.path() + "/dovrel"; }
  // An absolute path, which QLocalSocket and QLocalServer take as it is on Unix instead of placing
  // the name in the temporary folder.
  QString SocketPath() const { return Folder() + "/" + kKey + ".socket"; }
  QString LockPath() const { return Folder() + "/" + kKey + ".lock"; }

  // The copy gets this process's environment with two changes. running_ owns it, and the returned
  // pointer stays good when the vector grows, since only the unique_ptrs move.
  QProcess* Start(const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationDirPath() + "/instance_helper", arguments);
    // EXPECT, because ASSERT needs a function that returns void. A process that did not start is
    // stored all the same, and TearDown passes over it.
    EXPECT_TRUE(p->waitForStarted(5000));
    running_.push_back(std::move(p));
    return running_.back().get();
  }

  // Waiting for "ready" keeps a test from racing the helper to its lock and socket.
  QProcess* StartFirst(const QStringList& arguments = {"serve"}) {
    QProcess* p = Start(arguments);
    EXPECT_EQ(Line(p), "ready");
    return p;
  }

  // The next line the process prints, or "" after the timeout; events of
  // this process go on meanwhile.
  static QByteArray Line(QProcess* p, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    // canReadLine wants the newline too, so half a line is never returned. The 10 ms slices let
    // this process handle its own events between looks.
    while (!p->canReadLine() && clock.elapsed() < timeoutMs) {
      p->waitForReadyRead(10);
      QCoreApplication::processEvents();
    }
    return p->canReadLine() ? p->readLine().trimmed() : QByteArray();
  }

  // A start to its end: what it printed, its exit code and how long it took.
  struct Ending {
    // The whole output, not one line, so a second copy that printed anything more would fail the
    // comparison.
    QByteArray said;
    int code;
    // Counted from before the launch, so it includes the process's own start.
    qint64 ms;
  };
  // waitMs goes to the helper as an argument; the 30 seconds below are this side's own limit.
  // qWait runs the event loop, which a test needs when the socket's server lives in this process.
  Ending RunSecond(int waitMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    QProcess* p = Start({"second", QString::number(waitMs)});
    while (p->state() != QProcess::NotRunning && clock.elapsed() < 30000) QTest::qWait(10);
    return {p->readAllStandardOutput().trimmed(), p->exitCode(), clock.elapsed()};
  }

  // One raw request line from a peer; the answer line, or "" when none came.
  QByteArray Send(const QByteArray& bytes) {
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(2000)) return {};
    socket.write(bytes);
    socket.waitForBytesWritten(2000);
    QElapsedTimer clock;
    clock.start();
    // Ends at a whole line, when the peer hangs up, or after three seconds.
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < 3000)
      socket.waitForReadyRead(50);
    // Looked for once more after the loop, so an answer sent just before the peer closed still
    // counts.
    return socket.canReadLine() ? socket.readLine().trimmed() : QByteArray();
  }

  // Declared before running_ and so destroyed after it: the folder goes once the process objects
  // are gone.
  QTemporaryDir runtime_;
  std::vector<std::unique_ptr<QProcess>> running_;
};

TEST_F(OneInstance, TheRunningCopyDecidesTheHandOver) {
  QProcess* front = StartFirst();
  Ending second = RunSecond();
  EXPECT_EQ(second.said, "handed-over");
  EXPECT_EQ(second.code, 0);
  EXPECT_EQ(Line(front), "today") << "its window is in front: today's lesson";
  EXPECT_EQ(front->state(), QProcess::Running);
  EXPECT_EQ(Send("1023\n"), "closing");
  // The first copy has to be gone before the next "serve", which could not become the first beside
  // it.
  ASSERT_TRUE(front->waitForFinished(5000));

  QProcess* behind = StartFirst({"serve", "hidden"});
  EXPECT_EQ(RunSecond().said, "handed-over");
  EXPECT_EQ(Line(behind), "forward") << "behind: it comes forward";
}

TEST_F(OneInstance, TheCloseRequestEndsTheRunAndLeavesNoLockOrSocket) {
  QProcess* first = StartFirst();
  // Both files must be seen now, or finding them absent at the end would prove nothing.
  ASSERT_TRUE(QFile::exists(LockPath()));
  ASSERT_TRUE(QFile::exists(SocketPath()));
  const QFile::Permissions others = QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup;
  EXPECT_FALSE(QFile::permissions(SocketPath()) & others) << "the socket is the user's alone";
  EXPECT_EQ(Send("1023\n"), "closing");
  EXPECT_EQ(Line(first), "close");
  ASSERT_TRUE(first->waitForFinished(5000));
  EXPECT_EQ(first->exitCode(), 0);
  EXPECT_FALSE(QFile::exists(LockPath()));
  EXPECT_FALSE(QFile::exists(SocketPath()));
  EXPECT_FALSE(QFile::permissions(Folder()) & others);
}

TEST_F(OneInstance, OnlyTheExactRequestsAreTakenAndALongLineIsRefusedWhole) {
  QProcess* first = StartFirst();
  // Most of these a lenient number parser would take for a request: "+1023", "01023" and "0x3ff"
  // all come to 1023, the close request.
  const QByteArray hostile[] = {
      "+1023\n", "01023\n", "1023 \n", " 1023\n", "-0\n", "0x3ff\n", "108x\n", "40005\n", "\n",
      QByteArray(1023, 'a') + "1023\n",  // its tail alone would be the close request
      QByteArray(5000, '1') + "\n",
  };
  for (const QByteArray& line : hostile) {
    SCOPED_TRACE(line.left(20).constData());
    EXPECT_EQ(Send(line), "refused");
  }
  EXPECT_EQ(first->state(), QProcess::Running);
  // Silence is what is expected here, so the wait is cut to 200 ms.
  EXPECT_EQ(Line(first, 200), "") << "nothing ran";
  // After eleven refusals, each on a connection of its own, the exact request still works.
  EXPECT_EQ(Send("1023\n"), "closing");
  EXPECT_TRUE(first->waitForFinished(5000));
}

TEST_F(OneInstance, TheChannelListensAgainAfterTheDescriptorsRanOut) {
  QProcess* first = StartFirst({"serve", "hidden"});
  first->write("exhaust\n");
  // Read before the send, so that the connection arrives while the copy has no descriptor left.
  ASSERT_EQ(Line(first), "exhausted");
  Send("108\n");  // its connection cannot be taken
  first->write("release\n");
  ASSERT_EQ(Line(first), "released");
  Ending second = RunSecond();
  EXPECT_EQ(second.said, "handed-over") << "a second start still finds the first copy";
  EXPECT_EQ(Line(first), "forward");
}

TEST_F(OneInstance, IdlePeersCannotHoldTheChannel) {
  QProcess* first = StartFirst({"serve", "hidden"});
  // The count includes "." and ".." both times, so they cancel out in the difference.
  int before = QDir(QString("/proc/%1/fd").arg(first->processId())).count();
  std::vector<std::unique_ptr<QLocalSocket>> idle;
  // The peers connect and say nothing, and the vector keeps them open to the end of the test, so
  // the second start below has to get through beside them.
  for (int i = 0; i < 64; ++i) {
    idle.push_back(std::make_unique<QLocalSocket>());
    idle.back()->connectToServer(SocketPath());
    idle.back()->waitForConnected(1000);
  }
  QTest::qWait(300);
  int during = QDir(QString("/proc/%1/fd").arg(first->processId())).count();
  EXPECT_LT(during - before, 16) << "open connections are bounded";
  EXPECT_EQ(RunSecond().said, "handed-over");
}

// A signal is delivered when its target next runs; the test goes on once the
// kernel shows the copy stopped.
bool StopAndWait(QProcess* p) {
  ::kill(static_cast<pid_t>(p->processId()), SIGSTOP);
  QFile stat(QString("/proc/%1/stat").arg(p->processId()));
  // At most 500 looks 10 ms apart, about five seconds. The file is opened anew each time to get
  // the current state.
  for (int i = 0; i < 500; ++i) {
    if (!stat.open(QIODevice::ReadOnly)) return false;
    QByteArray fields = stat.readAll();
    stat.close();
    // The command name stands in parentheses and may itself hold spaces or ")", so the last one
    // counts. In "4321 (instance_helper) T 1" the state letter is two places after it.
    int paren = fields.lastIndexOf(')');
    if (paren > 0 && fields.mid(paren + 2, 1) == "T") return true;
    QThread::msleep(10);
  }
  return false;
}

TEST_F(OneInstance, AStoppedFirstCopyIsNotAnsweringAndNoSecondCopyStarts) {
  QProcess* first = StartFirst();
  ASSERT_TRUE(StopAndWait(first));
  // The kernel still completes connections to a stopped process's socket, so the second copy can
  // connect but hears nothing for its 1500 ms.
  Ending second = RunSecond(1500);
  EXPECT_EQ(second.said, "not-answering");
  EXPECT_NE(second.code, 0);
  ::kill(static_cast<pid_t>(first->processId()), SIGCONT);
}

TEST_F(OneInstance, AnEndlessAnswerIsCutOff) {
  QDir().mkpath(Folder());
  // This test plays the first copy itself: it holds the lock and listens on the socket, both until
  // the test ends.
  QLockFile lock(LockPath());
  ASSERT_TRUE(lock.tryLock(0));
  QLocalServer server;
  ASSERT_TRUE(server.listen(SocketPath()));
  // Runs only while RunSecond's qWait handles events. The answer is 1048576 bytes without a
  // newline, so no line ever ends.
  QObject::connect(&server, &QLocalServer::newConnection, [&server] {
    QLocalSocket* s = server.nextPendingConnection();
    s->write(QByteArray(1 << 20, 'x'));
  });
  Ending second = RunSecond(5000);
  EXPECT_EQ(second.said, "not-answering");
  EXPECT_LT(second.ms, 4000) << "given up once the answer is too long, not at the end of the wait";
}

// A runtime folder that is unset, another user's, open to others or too deep
// for a socket's address holds no lock: the copy runs alone, says why once
// and leaves nothing there. (A missing one Qt makes, private, before the
// channel looks: that copy is first.)
TEST_F(OneInstance, AnUnfitRuntimeFolderMeansRunningAlone) {
  QTemporaryDir other;
  ASSERT_TRUE(other.isValid());
  // Linux gives a socket's address 108 bytes. The slash, 90 letters and "/dovrel/Instance
  // Test.socket" (28) already make 119, whatever the temporary path adds.
  const QString deep = runtime_.path() + "/" + QString(90, 'd');
  ASSERT_TRUE(QDir().mkdir(deep));
  // Private to its owner, so that the length is the only thing wrong with it.
  ASSERT_TRUE(QFile::setPermissions(deep, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  const struct {
    const char* name;
    QString folder;
    const char* says;
  } cases[] = {
      {"open", other.path(), "is open to other users"},
      {"unset", "", "XDG_RUNTIME_DIR is not set"},
      {"deep", deep, "is too long"},
  };
  QFile::setPermissions(other.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
  for (const auto& c : cases) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The empty folder stands for an unset variable, which is removed rather than set to an empty
    // value.
    if (c.folder.isEmpty())
      env.remove("XDG_RUNTIME_DIR");
    else
      env.insert("XDG_RUNTIME_DIR", c.folder);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + "/instance_helper", {"second", "500"});
    ASSERT_TRUE(p.waitForFinished(10000)) << c.name;
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), "alone") << c.name;
    QByteArray err = p.readAllStandardError();
    // Exactly one: the reason is given, and not repeated.
    EXPECT_EQ(err.count(c.says), 1) << c.name << ": " << err.constData();
    EXPECT_FALSE(QDir(c.folder + "/dovrel").exists()) << c.name;
  }
  // Another user's folder; only a root test run can make one.
  if (geteuid() == 0 && chown(QFile::encodeName(other.path()).constData(), 65534, 65534) == 0) {
    // Closed to others again, so that the owner is the only ground left for turning the folder
    // down.
    QFile::setPermissions(other.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", other.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + "/instance_helper", {"second", "500"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), "alone");
    EXPECT_TRUE(p.readAllStandardError().contains("is not yours"));
    chown(QFile::encodeName(other.path()).constData(), 0, 0);
  }
}

TEST_F(OneInstance, ALockLeftByACopyThatDiedIsTakenOver) {
  QProcess* first = StartFirst();
  ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
  // Until it is reaped, a killed child keeps its pid and would still look alive to a check by pid.
  first->waitForFinished(5000);
  ASSERT_TRUE(QFile::exists(LockPath()));
  // StartFirst expects "ready", so a lock that was not taken over fails here.
  StartFirst();
  EXPECT_EQ(RunSecond().said, "handed-over");
}

}  // namespace

}  // namespace dovrel
