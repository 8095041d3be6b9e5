// SPDX-License-Identifier: GPL-3.0-or-later
// The version a user sees is the same everywhere: the About box, the
// --version of both programs, the package.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "dialogs/about_box.h"
#include "textcode/utf8.h"

namespace dovrel {

namespace {

// What the program prints on standard output, and its exit status.
std::string Output(const std::string& program, int* status) {
  std::string command = DOVREL_BUILD_DIR "/" + program + " --version 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char chunk[256];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
  int result = pclose(pipe);
  *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

TEST(Version, AboutBothProgramsAndThePackageAgree) {
  const std::string about = Utf16ToUtf8(kAboutVersion);
  ASSERT_EQ(about, "Version 1.84b");
  const std::string version = about.substr(about.find(' ') + 1);
  const struct {
    const char* program;
    const char* says;
  } programs[] = {{"dovrel", "Dovrel "}, {"dovrel-tool", "dovrel-tool "}};
  for (const auto& p : programs) {
    int status = -1;
    EXPECT_EQ(Output(p.program, &status), p.says + version + "\n");
    EXPECT_EQ(status, 0) << p.program;
  }
  std::ifstream cpack(DOVREL_BUILD_DIR "/CPackConfig.cmake");
  std::string config(std::istreambuf_iterator<char>(cpack), {});
  EXPECT_NE(config.find("set(CPACK_PACKAGE_VERSION \"" + version + "\")"), std::string::npos);
}

}  // namespace

}  // namespace dovrel
