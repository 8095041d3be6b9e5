// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace dovrel {

namespace {

// The mode a new file gets from open(): 0666 less the umask.
mode_t NewFileMode() {
  // The umask can be read only by setting it, so the second call puts the old one back.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::~OutputFile() {
  if (pending_) ::unlink(writePath_.c_str());
}

bool OutputFile::Fail() {
  reason_ = std::strerror(errno);
  return false;
}

bool OutputFile::Open(const std::string& path) {
  path_ = path;
  struct stat info {};
  bool exists = ::stat(path.c_str(), &info) == 0;
  // With pending_ left false, Commit and the destructor do not touch a device or pipe.
  if (exists && !S_ISREG(info.st_mode)) {
    writePath_ = path;
    return true;
  }
  std::error_code error;
  if (exists) path_ = std::filesystem::canonical(path, error).string();
  if (error) {
    reason_ = error.message();
    return false;
  }
  std::filesystem::path target(path_);
  // rename needs both names on one file system, hence the same directory. For out.pdf this gives
  // .out.pdf.XXXXXX, and mkstemp fills in the X's.
  std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> temporary(name.begin(), name.end());
  temporary.push_back(0);
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Fail();
  writePath_ = temporary.data();
  pending_ = true;
  // mkstemp makes the file private to its owner, so the old file's permissions, or a new file's
  // usual ones, are put on it.
  bool moded = ::fchmod(fd, exists ? info.st_mode & 07777 : NewFileMode()) == 0;
  ::close(fd);
  return moded || Fail();
}

bool OutputFile::Commit() {
  if (!pending_) return true;
  if (std::rename(writePath_.c_str(), path_.c_str()) != 0) return Fail();
  pending_ = false;
  return true;
}

}  // namespace dovrel
