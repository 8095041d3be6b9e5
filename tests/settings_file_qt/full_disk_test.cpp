// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that meet a disk with no room left: the settings file stays as it
// was, byte for byte, the failure is told, and nothing of the attempt is
// left beside it. Two disks: a small tmpfs of the test's own, where this
// machine lets a user mount one, and everywhere a file size limit, under
// which the kernel refuses a write past a given size.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "tests/settings_file_qt/disk_fixture.h"

namespace dovrel {

namespace {

const char kStore[] = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\T]\n\"Lesson\"=dword:00000032\n";
// Larger than the room either disk leaves.
const std::string kDamaged(20000, 'x');

class FullDisk : public StoreOnDisk {
 protected:
  // Each case with the disk made full by `fill` after the old file is in
  // place; `error` is the failure the disk gives.
  void SaveOnAFullDisk(const std::function<void()>& fill, const std::function<void()>& empty, int error) {
    const struct {
      const char* name;
      std::string old;
      size_t blob;       // a block the run adds: its save then takes some 9 KB
      const char* said;  // on stderr at start, when anything
    } cases[] = {
        {"a store whose save does not fit", kStore, 3000, nullptr},
        {"a damaged store whose copy does not fit, though its save would", kDamaged, 0, "no copy of it could be kept"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      Put(path_, c.old);
      fill();
      std::string reason;
      testing::internal::CaptureStderr();
      const SettingsSaved saved = RunAndSave(51, &reason, c.blob);
      const std::string said = testing::internal::GetCapturedStderr();
      empty();
      EXPECT_EQ(saved, SettingsSaved::kNotSaved);
      EXPECT_NE(reason.find(c.said ? "left as it is" : std::strerror(error)), std::string::npos) << reason;
      EXPECT_NE(said.find(c.said ? c.said : ""), std::string::npos) << said;
      EXPECT_TRUE(Contents(path_) == c.old) << "the old file, byte for byte";
      EXPECT_EQ(Names(folder_, "registry"), std::vector<std::string>{path_}) << "no temporary, no torn copy";
    }
  }
};

// A tmpfs of 64 KiB at the config folder, in namespaces of a child's own; the
// child runs `body` and tells its result by its exit status.
constexpr int kNoTmpfs = 77;

bool WriteProcFile(const char* name, const std::string& text) {
  int fd = open(name, O_WRONLY | O_CLOEXEC);
  bool ok = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0) close(fd);
  return ok;
}

bool MountSmallTmpfs(const std::string& at) {
  // A process that gave up root is not dumpable, and its own maps are then root's to write.
  prctl(PR_SET_DUMPABLE, 1);
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  return mkdir(at.c_str(), 0700) == 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
         WriteProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
         WriteProcFile("/proc/self/setgroups", "deny") &&
         WriteProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1") &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("dovrel-test", at.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
}

TEST_F(FullDisk, OnAFullTmpfsTheOldFileStaysByteForByte) {
  const std::string config = folder_.substr(0, folder_.rfind('/'));
  const std::string filler = config + "/filler";
  std::fflush(stdout);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!MountSmallTmpfs(config)) {
      std::perror("mounting a tmpfs");
      _exit(kNoTmpfs);
    }
    // Everything but two pages taken.
    const auto fill = [&] {
      int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      const std::string page(4096, 'f');
      off_t size = 0;
      while (write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size())) size += 4096;
      EXPECT_EQ(errno, ENOSPC);
      EXPECT_EQ(ftruncate(fd, size > 8192 ? size - 8192 : 0), 0);
      close(fd);
    };
    SaveOnAFullDisk(fill, [&] { unlink(filler.c_str()); }, ENOSPC);
    std::fflush(stdout);
    _exit(HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  const int exitCode = WEXITSTATUS(status);
  if (exitCode == kNoTmpfs) GTEST_SKIP() << "no tmpfs can be mounted here (user namespaces refused)";
  EXPECT_EQ(exitCode, 0) << "the child's failures are above";
}

TEST_F(FullDisk, PastAFileSizeLimitTheOldFileStaysByteForByte) {
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  ASSERT_TRUE(before.rlim_cur == RLIM_INFINITY || before.rlim_cur > 65536) << "the test needs files of 64 KiB";
  // Beyond the limit a write fails with EFBIG, once SIGXFSZ no longer ends the run.
  struct sigaction ignore {}, saved {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &saved);
  const auto fill = [&] {
    rlimit small = before;
    small.rlim_cur = 8192;
    setrlimit(RLIMIT_FSIZE, &small);
  };
  SaveOnAFullDisk(fill, [&] { setrlimit(RLIMIT_FSIZE, &before); }, EFBIG);
  setrlimit(RLIMIT_FSIZE, &before);
  sigaction(SIGXFSZ, &saved, nullptr);
}

}  // namespace

}  // namespace dovrel
