// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/run_tool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/fixed_local_date.h"

namespace dovrel {

namespace {

// The build folder: from the environment, else the one holding tests/ with
// this executable.
std::filesystem::path BuildDir() {
  if (const char* dir = std::getenv("DOVREL_BUILD_DIR")) return dir;
  // Two steps up from the executable: build/tests/some_test gives build.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

RunResult RunTool(const std::string& args, const std::string& environment) {
  const std::filesystem::path tool = BuildDir() / "dovrel-tool";
  // A missing tool only records a failure here; the command still runs.
  EXPECT_TRUE(std::filesystem::exists(tool)) << tool;
  // The assignments must lead the line for the shell to take them as variables.
  std::string command = environment + " " + OnPinnedDay(tool.string() + " " + args) + " 2>/dev/null";
  // The status stays -1 if the pipe cannot be opened.
  RunResult result{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char chunk[4096];
  // Appending by length keeps zero bytes in the output.
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) result.out.append(chunk, n);
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace dovrel
