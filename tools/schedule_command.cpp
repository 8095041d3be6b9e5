// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstring>

#include "calendar/hebrew_calendar.h"
#include "calendar/schedule.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/iso_date.h"
#include "tools/standard_output.h"

namespace dovrel {

namespace {

// Turns command-line dates into lines that pair a Gregorian date with its Hebrew date and lesson
// number. Both commands reduce their input to day numbers and pass each one to PrintDay, so their
// output has the same columns. Bad arguments go through Fail and end the command before a day is
// printed. After printing, the result of FinishStandardOutput becomes the exit status.
const char kScheduleUsage[] =
    "usage: dovrel-tool schedule FROM [TO]\n"
    "For each date FROM..TO (YYYY-MM-DD, 0001-01-01..9999-12-31; TO defaults to FROM)\n"
    "prints 'DATE DAY MONTH YEAR LESSON': the Hebrew day, month (Nisan 1 .. Adar II 13),\n"
    "year and the lesson of that day.\n";
const char kTodayUsage[] =
    "usage: dovrel-tool today\n"
    "Prints 'DATE DAY MONTH YEAR LESSON' for today's local date, as 'schedule' does.\n";

bool IsHelp(const char* arg) { return !std::strcmp(arg, "--help") || !std::strcmp(arg, "-h"); }

// Both calendars and the lesson are worked out from the same day number, so the columns of a line
// cannot disagree.
void PrintDay(int32_t dayNumber) {
  GregorianDate g = GregorianFromDayNumber(dayNumber);
  HebrewDate h = HebrewFromDayNumber(dayNumber);
  std::printf("%04d-%02d-%02d %d %d %04d %u\n", g.year, g.month, g.day, h.day, h.month, h.year,
              static_cast<unsigned>(ScheduledLesson(dayNumber)));
}

// The format must hold exactly one %s for arg; a message with nothing to quote ends in %s and
// passes "".
int Fail(const char* format, const char* arg) {
  std::fprintf(stderr, "dovrel-tool: ");
  std::fprintf(stderr, format, arg);
  std::fprintf(stderr, " (try --help)\n");
  return kExitUsage;
}

}  // namespace

int RunScheduleCommand(int argc, char** argv) {
  if (argc >= 1 && IsHelp(argv[0])) {
    std::fputs(kScheduleUsage, stdout);
    return 0;
  }
  if (argc < 1 || argc > 2) return Fail("schedule takes FROM and an optional TO%s", "");
  GregorianDate from{}, to{};
  if (!ParseIsoDate(argv[0], &from)) return Fail("schedule: '%s' is not a date YYYY-MM-DD", argv[0]);
  if (argc == 2 && !ParseIsoDate(argv[1], &to)) return Fail("schedule: '%s' is not a date YYYY-MM-DD", argv[1]);
  int32_t first = DayNumberFromGregorian(from);
  // Without TO the range is the single day FROM, so last < first can hold just when argv[1]
  // exists, and the message below may quote it.
  int32_t last = argc == 2 ? DayNumberFromGregorian(to) : first;
  if (last < first) return Fail("schedule: TO '%s' is before FROM", argv[1]);
  for (int32_t n = first; n <= last; ++n) PrintDay(n);
  return FinishStandardOutput("schedule");
}

int RunTodayCommand(int argc, char** argv) {
  if (argc >= 1 && IsHelp(argv[0])) {
    std::fputs(kTodayUsage, stdout);
    return 0;
  }
  if (argc > 0) return Fail("today takes no arguments, got '%s'", argv[0]);
  PrintDay(DayNumberFromGregorian(ReadTodayGregorian()));
  return FinishStandardOutput("today");
}

}  // namespace dovrel
