// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/fixed_local_date.h"
#include "tests/support/run_tool.h"

namespace dovrel {

namespace {

// Runs the tool's schedule and today commands and compares exit status and output. Each line holds
// the Gregorian date, then Hebrew day, month and year, then the lesson: "2008-09-30 1 7 5769 1" is
// 1 Tishri 5769 with lesson 1. One date gives one line, and two give a range that includes both
// ends. Bad arguments must exit with 2 and print nothing to the captured output.
TEST(ScheduleCommand, PrintsOneLinePerDay) {
  struct Case { const char* args; const char* out; };
  const Case cases[] = {
      {"schedule 2008-09-30", "2008-09-30 1 7 5769 1\n"},
      {"schedule 2009-09-18 2009-09-19", "2009-09-18 29 6 5769 245\n2009-09-19 1 7 5770 1\n"},
      {"schedule 2011-04-01 2011-04-01", "2011-04-01 26 13 5771 122\n"},
      {"schedule 2008-12-31 2009-01-01", "2008-12-31 4 10 5769 61\n2009-01-01 5 10 5769 62\n"},
      // Far from our era the new year falls in August, Adar II in May.
      {"schedule 0007-08-29 0007-08-30", "0007-08-29 29 6 3767 245\n0007-08-30 1 7 3768 1\n"},
      {"schedule 9980-05-01", "9980-05-01 21 13 13740 122\n"},
  };
  for (const Case& c : cases) {
    RunResult r = RunTool(c.args);
    EXPECT_EQ(r.status, 0) << c.args;
    EXPECT_EQ(r.out, c.out) << c.args;
  }
}

TEST(ScheduleCommand, CoversTheWholeRange) {
  RunResult first = RunTool("schedule 0001-01-01");
  EXPECT_EQ(first.status, 0);
  // Searching backwards from position 0 can only match at the very start, so the result is 0
  // exactly when the output begins with this date.
  EXPECT_EQ(first.out.rfind("0001-01-01 ", 0), 0u) << first.out;
  EXPECT_NE(first.out.find(" 3761 "), std::string::npos) << first.out;

  RunResult last = RunTool("schedule 9999-12-30 9999-12-31");
  EXPECT_EQ(last.status, 0);
  EXPECT_EQ(last.out.rfind("9999-12-30 ", 0), 0u) << last.out;
  // The newline in the pattern shows that the second date starts a line of its own after the
  // first.
  EXPECT_NE(last.out.find("\n9999-12-31 "), std::string::npos) << last.out;
}

// The dates must be real and fully padded, with nothing after them, so 29 February of the common
// year 2009 and the month "9" are both refused. A range may not run backwards, and a third date is
// an error, as is any argument to today.
TEST(ScheduleCommand, BadArgumentsExitTwoWithoutOutput) {
  const char* bad[] = {"schedule",
                       "schedule 2009-02-29",
                       "schedule 2008-13-01",
                       "schedule 2008-00-10",
                       "schedule 0000-01-01",
                       "schedule 2008-9-30",
                       "schedule tomorrow",
                       "schedule 2008-09-30x",
                       "schedule 2008-09-30 2008-09-29",
                       "schedule 2008-09-30 2008-10-01 2008-10-02",
                       "today extra"};
  for (const char* args : bad) {
    RunResult r = RunTool(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
  }
}

TEST(ScheduleCommand, HelpAndToday) {
  for (const char* args : {"schedule --help", "today --help"}) {
    RunResult r = RunTool(args);
    EXPECT_EQ(r.status, 0) << args;
    EXPECT_EQ(r.out.rfind("usage: dovrel-tool ", 0), 0u) << args;
  }
  // The companion's today is its clock's day: here one whose lesson is not
  // the default pinned day's.
  PinLocalDate(LocalDate{2026, 12, 19});
  // The date has to be pinned before the tool runs, or the line would show the default day.
  RunResult r = RunTool("today");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "2026-12-19 9 10 5787 64\n");
}

}  // namespace

}  // namespace dovrel
