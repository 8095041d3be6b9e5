// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace dovrel {

// What the command line asks for. The words are those after the program's
// name, with the toolkit's own options already taken out.
struct Options {
  enum Action { kRun, kHelp, kVersion, kBadOption } action = kRun;
  bool today = false;
  std::string badOption;  // with kBadOption
};

Options ParseOptions(const std::vector<std::string>& words);

extern const char kUsageLine[];
extern const char kUsage[];

}  // namespace dovrel
