// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace dovrel {

namespace {

bool Fail(std::string* reason, const char* what) {
  *reason = std::string(what) + ": " + std::strerror(errno);
  return false;
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A temporary is named as the file, a dot and six letters and digits, not
// all of them small letters: so a name of the user's own such as
// "registry.reg.backup" is never taken for one.
bool IsTemporaryName(const std::string& name, const std::string& file) {
  if (name.size() != file.size() + 7 || name.compare(0, file.size(), file) != 0 || name[file.size()] != '.')
    return false;
  bool word = true;
  for (size_t i = file.size() + 1; i < name.size(); ++i) {
    const char c = name[i];
    const bool small = c >= 'a' && c <= 'z';
    if (!small && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return false;
    word = word && small;
  }
  return !word;
}

// A fresh temporary beside `path`, open for writing, or none (errno says why).
std::optional<int> MakeTemporary(const std::string& path, std::string* name) {
  for (int tries = 0; tries < 100; ++tries) {
    std::string pattern = path + ".XXXXXX";
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    if (IsTemporaryName(NameOf(pattern), NameOf(path))) {
      *name = pattern;
      return fd;
    }
    close(fd);  // a name the next start would spare
    unlink(pattern.c_str());
  }
  errno = EEXIST;
  return std::nullopt;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Flushes the file to the disk and closes it, where a full disk may show
// only now. `ok` and the reason of an earlier step that failed are kept.
bool Finish(int fd, bool ok, std::string* reason) {
  // EINVAL: a file system that cannot flush; its writes are all there is.
  if (ok && fsync(fd) != 0 && errno != EINVAL) ok = Fail(reason, "cannot write it to the disk");
  if (close(fd) != 0 && ok) ok = Fail(reason, "cannot write it to the disk");
  return ok;
}

// The rename is only on the disk once the folder is.
void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool ReplaceWhole(const std::string& path, const std::string& bytes, mode_t mode, std::string* reason) {
  std::string temporary;
  const std::optional<int> made = MakeTemporary(path, &temporary);
  if (!made) return Fail(reason, "cannot make a new file beside it");
  const int fd = *made;
  bool ok = fchmod(fd, mode) == 0 || Fail(reason, "cannot set the new file's permissions");
  ok = ok && (WriteAll(fd, bytes.data(), bytes.size()) || Fail(reason, "cannot write the new file"));
  ok = Finish(fd, ok, reason);
  ok = ok && (rename(temporary.c_str(), path.c_str()) == 0 || Fail(reason, "cannot put the new file in place"));
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool CopyWhole(const std::string& from, const std::string& to, std::string* reason) {
  int in = open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return Fail(reason, "cannot read the file");
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    Fail(reason, "cannot make the copy");
    close(in);
    return false;
  }
  bool ok = true;
  char buffer[16384];
  for (ssize_t n; ok && (n = read(in, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0 ? WriteAll(out, buffer, static_cast<size_t>(n)) || Fail(reason, "cannot write the copy")
               : Fail(reason, "cannot read the file");
  }
  close(in);
  ok = Finish(out, ok, reason);
  if (!ok) unlink(to.c_str());
  return ok;
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path), file = NameOf(path);
  DIR* d = opendir(folder.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    if (!IsTemporaryName(e->d_name, file)) continue;
    const std::string name = folder + "/" + e->d_name;
    struct stat st {};
    if (lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()) unlink(name.c_str());
  }
  closedir(d);
}

}  // namespace dovrel
