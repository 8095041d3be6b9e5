// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "desktop/options.h"

namespace dovrel {

namespace {

// The slash form matches in any case, the dashed form in lower case only. A bad word comes back
// exactly as typed, its leading space included, and today is then false even if a good /today came
// before it.
TEST(Options, TodayFormsHelpVersionAndUnknownOptions) {
  struct Case {
    std::vector<std::string> words;
    Options::Action action;
    bool today;
    const char* bad;
  } cases[] = {
      {{}, Options::kRun, false, ""},
      {{"/today"}, Options::kRun, true, ""},
      {{"/TODAY"}, Options::kRun, true, ""},
      {{"/ToDay"}, Options::kRun, true, ""},
      {{"--today"}, Options::kRun, true, ""},
      {{"--Today"}, Options::kBadOption, false, "--Today"},
      {{"/today", "more"}, Options::kBadOption, false, "more"},
      {{" /today"}, Options::kBadOption, false, " /today"},
      {{"--help"}, Options::kHelp, false, ""},
      {{"--version"}, Options::kVersion, false, ""},
      {{"-x"}, Options::kBadOption, false, "-x"},
  };
  for (const Case& c : cases) {
    Options o = ParseOptions(c.words);
    // back() on an empty vector is undefined, so the case without words gets a name of its own.
    SCOPED_TRACE(c.words.empty() ? "(none)" : c.words.back());
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.today, c.today);
    EXPECT_EQ(o.badOption, c.bad);
  }
}

}  // namespace

}  // namespace dovrel
