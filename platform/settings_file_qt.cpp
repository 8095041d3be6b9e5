// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_file_qt.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include "platform/settings_file_write.h"

namespace dovrel {

namespace {

// Reads, replaces and copies the settings file on disk, and works out where it lives. Reading and
// copying open path_ itself, while replacing and clearing temporaries use the path from FinalPath,
// because a rename onto a link would put a plain file in the link's place. ReplaceWhole and
// CopyWhole do the writing; the code here picks the target, the permissions and the name of a
// copy. Many reasons are built from errno, so they must be made right after the call that failed,
// before another call changes it.
std::string Failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

QString Q(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

// Makes the folder and any missing parents private to the user, and takes
// group and other access away from a folder that has it.
bool MakePrivateFolder(const std::string& folder, std::string* reason) {
  // Starting at 1 skips the root slash: "/home/u/.config/dovrel" tries "/home", "/home/u" and
  // "/home/u/.config". Results are ignored because existing parents fail too; a parent that is
  // really missing makes the last mkdir fail.
  for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
    mkdir(folder.substr(0, slash).c_str(), 0700);
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return *reason = Failure("cannot make the folder"), false;
  struct stat st {};
  // 0755 & 077 leaves 055, so such a folder is set to 0700. The owner test skips folders of other
  // users, and parents are not touched.
  if (stat(folder.c_str(), &st) == 0 && (st.st_mode & 077) && st.st_uid == getuid()) chmod(folder.c_str(), 0700);
  return true;
}

// Where a replace lands: the file a link in the file's place points to.
std::string FinalPath(const std::string& path) {
  QFileInfo info(Q(path));
  // Qt gives the target as an absolute path even when the link holds a relative one, so the
  // temporary lands beside the real file.
  return info.isSymLink() ? info.symLinkTarget().toLocal8Bit().toStdString() : path;
}

}  // namespace

SettingsRead DiskSettingsFile::Read(std::string* bytes, std::string* reason) {
  bytes->clear();
  // The store reads its file once, at start: the time to clear what saves
  // killed midway left.
  RemoveStaleTemporaries(FinalPath(path_));
  // Without O_NONBLOCK, opening a pipe that has no writer would hang the start; with it the open
  // returns and the S_ISREG test turns the pipe away.
  int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return SettingsRead::kMissing;
  if (fd < 0) return *reason = std::strerror(errno), SettingsRead::kUnreadable;
  struct stat st {};
  SettingsRead result = SettingsRead::kOk;
  // Asks the open descriptor, not the path, so the answer is about the very file being read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) *reason = "not a plain file", result = SettingsRead::kUnreadable;
  else if (st.st_size > static_cast<off_t>(kSettingsFileLimit)) result = SettingsRead::kTooLarge;
  char buffer[16384];
  while (result == SettingsRead::kOk) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) *reason = std::strerror(errno), result = SettingsRead::kUnreadable;
    if (n <= 0) break;
    bytes->append(buffer, static_cast<size_t>(n));
    // Checked again while reading, since the file may have grown after fstat.
    if (bytes->size() > kSettingsFileLimit) result = SettingsRead::kTooLarge;
  }
  if (result == SettingsRead::kTooLarge) {
    *reason = std::to_string(std::max<off_t>(st.st_size, static_cast<off_t>(bytes->size()))) + " bytes";
    bytes->clear();
  }
  close(fd);
  return result;
}

bool DiskSettingsFile::Replace(const std::string& bytes, std::string* reason) {
  if (!MakePrivateFolder(FolderOf(path_), reason)) return false;
  // A file there keeps its permissions; a new one is the user's alone.
  const std::string target = FinalPath(path_);
  struct stat st {};
  // The mask drops the file type: 0100644 becomes 0644.
  const mode_t mode = stat(target.c_str(), &st) == 0 ? st.st_mode & 0777 : 0600;
  return ReplaceWhole(target, bytes, mode, reason);
}

bool DiskSettingsFile::KeepCopy(std::string* keptAs, std::string* reason) {
  const std::string stem = path_ + ".bad-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  // The stamp counts whole seconds, so a second copy within one gets "-2", and so on up to "-100".
  // lstat also counts a dangling link as taken, and CopyWhole refuses a name that appears after
  // this test.
  for (int n = 1; n <= 100; ++n) {
    std::string name = n == 1 ? stem : stem + "-" + std::to_string(n);
    struct stat st {};
    if (lstat(name.c_str(), &st) == 0) continue;
    if (!CopyWhole(path_, name, reason)) return false;
    *keptAs = name;
    return true;
  }
  return *reason = "every name for a copy is taken", false;
}

std::string SettingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/dovrel/registry.reg";
  const char* home = std::getenv("HOME");
  std::string folder = home && *home ? home : "";
  if (folder.empty())
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) folder = entry->pw_dir;
  return folder + "/.config/dovrel/registry.reg";
}

SettingsFile* DesktopSettingsFile() {
  // Owned here and kept until the program ends; callers must not delete it.
  static DiskSettingsFile file(SettingsFilePath());
  return &file;
}

}  // namespace dovrel
