// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace dovrel {

struct RunResult {
  std::string out;
  int status;
};

// Runs the companion of the build, on the tests' pinned day, with the given arguments (a shell's words,
// after an optional prefix of variables) and collects its standard output;
// standard error is dropped.
RunResult RunTool(const std::string& args, const std::string& environment = "");

}  // namespace dovrel
