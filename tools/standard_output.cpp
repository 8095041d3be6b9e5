// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/authoring/exit_codes.h"

namespace dovrel {

namespace {

int CannotWrite(const char* command) {
  std::fprintf(stderr, "dovrel-tool %s: cannot write to standard output: %s\n", command,
               errno ? std::strerror(errno) : "a write failed");
  return kExitCannotWrite;
}

}  // namespace

int FinishStandardOutput(const char* command) {
  // A buffered write that failed shows in fflush; one that failed earlier,
  // in the stream's error flag (errno still tells why).
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return CannotWrite(command);
  return kExitDone;
}

int PutStandardOutput(const char* command, const std::string& text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return CannotWrite(command);
  return FinishStandardOutput(command);
}

}  // namespace dovrel
