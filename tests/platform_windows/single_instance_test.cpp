/*
 * Checks what happens when the program is started while a copy is already running, using real
 * processes of a helper program that must lie beside the test binary. The helpers of one test find
 * each other through a shared runtime folder and report what they do as lines on standard output.
 * A test that needs a running copy waits for its "ready" line before starting the next process,
 * since an earlier start could find nobody there.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

// Copies of the helper program share one runtime folder, as copies of the
// reader started by one user do.
class OneInstance : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(runtime_.isValid()); }
  // Copies still serving are killed and waited for here, before the members are destroyed and the
  // runtime folder is removed with them.
  void TearDown() override {
    for (auto& p : running_) {
      p->kill();
      p->waitForFinished(3000);
    }
  }

  QProcess* Start(const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    // Lets the helper run its windows without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    // Keeps warnings on standard error out of the lines that the tests compare.
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QCoreApplication::applicationDirPath() + "/instance_helper", arguments);
    EXPECT_TRUE(p->waitForStarted(5000));
    running_.push_back(std::move(p));
    // running_ owns the process. The pointer stays good when the vector grows, because only the
    // owning pointers move, not the processes.
    return running_.back().get();
  }

  // The next line the process prints, or "" after the timeout.
  static QByteArray Line(QProcess* p, int timeoutMs = 10000) {
    // Data may arrive in pieces, so it waits again until a whole line is there. The timeout
    // applies to each wait and not to the sum.
    while (!p->canReadLine())
      if (!p->waitForReadyRead(timeoutMs)) return {};
    return p->readLine().trimmed();
  }

  // Reads lines until `wanted`; false when it does not come.
  static bool LineUntil(QProcess* p, const QByteArray& wanted) {
    // Lines before the wanted one are used up and cannot be read again.
    for (QByteArray line = Line(p); !line.isEmpty(); line = Line(p))
      if (line == wanted) return true;
    return false;
  }

  // Runs a copy to its end and returns what it printed.
  QByteArray RunToEnd(const QStringList& arguments, int* exitCode) {
    QProcess* p = Start(arguments);
    EXPECT_TRUE(p->waitForFinished(20000));
    *exitCode = p->exitCode();
    return p->readAllStandardOutput();
  }

  QTemporaryDir runtime_;
  std::vector<std::unique_ptr<QProcess>> running_;
};

TEST_F(OneInstance, ASecondStartWhileTheFirstIsInFrontSendsTodayAndWaits) {
  QProcess* first = Start({"serve"});
  ASSERT_EQ(Line(first), "ready");
  int code = -1;
  QByteArray said = RunToEnd({"second"}, &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(said, "sent-today\ndone\n") << "the first copy's window is in front; nothing else is done";
  QByteArray heard;
  // Collects lines until the first copy has been quiet for half a second; the first wait is longer
  // to give the command time to arrive.
  for (QByteArray line = Line(first, 2000); !line.isEmpty(); line = Line(first, 500)) heard += line + " ";
  EXPECT_NE(heard.indexOf("today"), -1) << heard.constData();
  EXPECT_EQ(first->state(), QProcess::Running) << "the first copy keeps running";
}

TEST_F(OneInstance, ASecondStartWhileTheFirstIsBehindBringsItForward) {
  QProcess* first = Start({"serve", "hidden"});
  ASSERT_EQ(Line(first), "ready");
  int code = -1;
  QByteArray said = RunToEnd({"second"}, &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(said, "brought-forward\ndone\n");
  EXPECT_EQ(Line(first), "activated");
}

TEST_F(OneInstance, ASecondStartWhileADialogOfTheFirstIsInFrontChangesNothing) {
  QProcess* first = Start({"serve", "dialog"});
  ASSERT_EQ(Line(first), "ready");
  int code = -1;
  EXPECT_EQ(RunToEnd({"second"}, &code), "done\n");
  EXPECT_EQ(code, 0);
  // Silence ends the loop, so the test passes only after half a second without a further line.
  for (QByteArray line = Line(first, 500); !line.isEmpty(); line = Line(first, 500))
    EXPECT_NE(line, "today") << "no command reached the first copy";
}

TEST_F(OneInstance, OnlyTodayAndTheCloseRequestAreTakenFromOutside) {
  QProcess* first = Start({"serve"});
  ASSERT_EQ(Line(first), "ready");
  int code = -1;
  RunToEnd({"send", "273", "40005"}, &code);  // the Exit command: not for outsiders
  // The sender ends with 0 all the same; that its command was refused shows only in what the first
  // copy prints.
  EXPECT_EQ(code, 0);
  RunToEnd({"send", "2", "0"}, &code);
  EXPECT_EQ(first->state(), QProcess::Running);
  // The close request comes last because it ends the first copy, whose whole output can then be
  // searched.
  RunToEnd({"send", "1023", "0"}, &code);
  ASSERT_TRUE(first->waitForFinished(10000));
  EXPECT_EQ(first->exitCode(), 0);
  QByteArray rest = first->readAllStandardOutput();
  EXPECT_EQ(rest.indexOf("exit-command"), -1) << rest.constData();
  EXPECT_NE(rest.indexOf("quit"), -1) << rest.constData();
}

TEST_F(OneInstance, ASenderThatGoesAwayWhileItsCommandIsHandledLeavesTheFirstCopyWhole) {
  QProcess* first = Start({"serve", "busy"});
  ASSERT_EQ(Line(first), "ready");
  QProcess* sender = Start({"send", "273", "108"});
  // The line "today" shows that the first copy has begun on the command and "handled" that it has
  // finished. The sender is killed between the two.
  ASSERT_TRUE(LineUntil(first, "today"));
  sender->kill();
  sender->waitForFinished(3000);
  EXPECT_TRUE(LineUntil(first, "handled"));
  int code = -1;
  RunToEnd({"send", "1023", "0"}, &code);
  ASSERT_TRUE(first->waitForFinished(10000));
  // A crash would give CrashExit here, whatever the exit code said.
  EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first->exitCode(), 0) << first->readAllStandardError().left(2000).constData();
}

TEST_F(OneInstance, ALockLeftByACopyThatDiedIsTakenOver) {
  QProcess* first = Start({"serve"});
  ASSERT_EQ(Line(first), "ready");
  ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
  first->waitForFinished(5000);
  // A killed process cannot tidy up after itself. This makes sure the lock really was left behind,
  // without which the rest would prove nothing.
  ASSERT_TRUE(QFile::exists(runtime_.path() + "/dovrel/instance.lock"));
  QProcess* next = Start({"serve"});
  EXPECT_EQ(Line(next), "ready") << "the dead copy's lock and socket do not stop a new start";
  int code = -1;
  // The new copy must also be reachable, not just running.
  EXPECT_EQ(RunToEnd({"second"}, &code), "sent-today\ndone\n");
}

TEST_F(OneInstance, WithNoCopyRunningTheStartIsAlone) {
  int code = -1;
  EXPECT_EQ(RunToEnd({"second"}, &code), "alone\n");
  EXPECT_EQ(code, 0);
  QFile::Permissions p = QFile::permissions(runtime_.path() + "/dovrel");
  // Neither the group nor others may read or write the folder that holds the lock.
  EXPECT_FALSE(p & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup));
}

}  // namespace
