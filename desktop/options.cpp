// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/options.h"

#include <QtGlobal>

#include <algorithm>
#include <cctype>

namespace dovrel {

// Holds the usage texts and turns the command line's words into Options. Words are read in order:
// a today switch sets a flag and may be repeated, while help, version or an unknown word ends the
// parsing at once.
const char kUsageLine[] = "usage: dovrel [/today | --today] [--help] [--version]\n";

const char kUsage[] = QT_TRANSLATE_NOOP(
    "Usage",
    "usage: dovrel [/today | --today] [--help] [--version]\n"
    "\n"
    "Opens the reader on today's lesson, or on the lesson picked by hand in an\n"
    "earlier run, where reading stopped. A second start while one runs hands\n"
    "over to it.\n"
    "\n"
    "  /today, --today  open today's lesson, even after a lesson picked by hand\n"
    "  --help           this text\n"
    "  --version        the program's version\n");

namespace {

// "/today" keeps the handheld's rule: any letter case.
bool IsTodaySwitch(const std::string& word) {
  std::string lower = word;
  // Taken as unsigned, bytes above 127 stay in the range std::tolower accepts.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // "/ToDay" matches but "--Today" does not.
  return lower == "/today" || word == "--today";
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& words) {
  Options options;
  for (const std::string& word : words) {
    if (word == "--help" || word == "-h") return {Options::kHelp, false, {}};
    if (word == "--version") return {Options::kVersion, false, {}};
    if (IsTodaySwitch(word)) {
      options.today = true;
      continue;
    }
    // The first unknown word wins: "--today x --help" reports x.
    return {Options::kBadOption, false, word};
  }
  return options;
}

}  // namespace dovrel
