// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace dovrel {

// A file the companion writes whole or not at all. A regular file, or a new
// one, is written under a temporary name beside it and takes its own name
// only once complete, so a failed write leaves what was there; a device or
// a pipe (/dev/stdout, /dev/full) is written in place. A symbolic link keeps
// pointing where it did: the file it names is the one replaced.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // an output never committed is removed

  // False when nothing can be written there, with the system's reason.
  bool Open(const std::string& path);
  // The name to write to until Commit.
  const std::string& WritePath() const { return writePath_; }
  // Gives the written file its own name; false, with the reason, when that
  // fails (the temporary is then removed).
  bool Commit();
  const std::string& Reason() const { return reason_; }

 private:
  bool Fail();

  std::string path_;       // where the file ends up
  std::string writePath_;  // where it is written
  std::string reason_;
  bool pending_ = false;   // a temporary waits beside the file
};

}  // namespace dovrel
