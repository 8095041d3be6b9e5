// SPDX-License-Identifier: GPL-3.0-or-later
// Go to Date: civil and Hebrew dates against the schedule.
#include <gtest/gtest.h>

#include "calendar/date_lookup.h"

namespace dovrel {

namespace {

// Checks date lookups against known days and lessons. Each test fills a table whose lookups run
// while it is built, then hands every row to Check. This helper takes the year first and reorders
// it to the month, day, year that the lookups use.
int32_t Civil(int32_t year, int32_t month, int32_t day) { return DayNumberFromGregorian({month, day, year}); }

struct LookupCase {
  const char* name;
  DateLookup found;
  int result;
  int32_t dayNumber;  // of the day whose lesson comes
  uint16_t lesson;
};

void Check(const LookupCase& c) {
  // All rows share the expectations below, so the trace is what names the failing row.
  SCOPED_TRACE(c.name);
  EXPECT_EQ(c.found.result, c.result);
  // An invalid date promises no day or lesson; the zeros in those rows are only fillers.
  if (c.result == kDateInvalid) return;
  EXPECT_EQ(c.found.dayNumber, c.dayNumber);
  EXPECT_EQ(c.found.lesson, c.lesson);
}

TEST(DateLookup, CivilDates) {
  const LookupCase cases[] = {
      {"8 Tevet 5787", LookUpCivilDate({12, 18, 2026}), kDateHasLesson, Civil(2026, 12, 18), 63},
      {"15 Nisan 5769", LookUpCivilDate({4, 9, 2009}), kDateHasLesson, Civil(2009, 4, 9), 132},
      {"29 Elul 5769", LookUpCivilDate({9, 18, 2009}), kDateHasLesson, Civil(2009, 9, 18), 245},
      {"the first day of the range", LookUpCivilDate({1, 1, 1}), kDateHasLesson, 1, LookUpCivilDate({1, 1, 1}).lesson},
      {"29 February of a common year", LookUpCivilDate({2, 29, 2026}), kDateInvalid, 0, 0},
      {"month 13", LookUpCivilDate({13, 1, 2026}), kDateInvalid, 0, 0},
      {"year 10000", LookUpCivilDate({1, 1, 10000}), kDateInvalid, 0, 0},
      {"year 0", LookUpCivilDate({12, 31, 0}), kDateInvalid, 0, 0},
  };
  for (const LookupCase& c : cases) Check(c);
  // The row for the first day takes its expected lesson from the lookup itself, so this line is
  // what requires a real one.
  EXPECT_NE(LookUpCivilDate({1, 1, 1}).lesson, 0);
}

// 5786 is a common year with a short Cheshvan; 5787 and 5771 are leap years.
TEST(DateLookup, HebrewDatesWithAdarInLeapAndCommonYearsAndDaysWithoutALesson) {
  // Months count from Nisan as 1, so 7 is Tishri, 12 Adar or Adar I, and 13 Adar II. A day the
  // year lacks gives kDateNoLesson with the day it moves to: 30 Cheshvan 5786 becomes 1 Kislev, 21
  // November 2025, lesson 38. In 5787 that day exists and has lesson 38 itself. Adar II of a
  // common year is read as Adar, also with kDateNoLesson. Day 31, day 0, month 14 and years
  // outside the range are invalid instead of moved.
  const LookupCase cases[] = {
      {"8 Tevet 5787", LookUpHebrewDate({10, 8, 5787}), kDateHasLesson, Civil(2026, 12, 18), 63},
      {"25 Adar I 5771", LookUpHebrewDate({12, 25, 5771}), kDateHasLesson, Civil(2011, 3, 1), 118},
      {"26 Adar II 5771", LookUpHebrewDate({13, 26, 5771}), kDateHasLesson, Civil(2011, 4, 1), 122},
      {"30 Adar I 5787", LookUpHebrewDate({12, 30, 5787}), kDateHasLesson, Civil(2027, 3, 9), 122},
      {"30 Cheshvan 5787, a long Cheshvan", LookUpHebrewDate({8, 30, 5787}), kDateHasLesson, Civil(2026, 11, 10), 38},
      {"Adar II in a common year is Adar", LookUpHebrewDate({13, 5, 5786}), kDateNoLesson, Civil(2026, 2, 22), 103},
      {"30 Adar of a common year: 1 Nisan", LookUpHebrewDate({12, 30, 5786}), kDateNoLesson, Civil(2026, 3, 19), 122},
      {"30 Adar II of a common year: 1 Nisan", LookUpHebrewDate({13, 30, 5786}), kDateNoLesson, Civil(2026, 3, 19),
       122},
      {"30 Cheshvan of a short one: 1 Kislev", LookUpHebrewDate({8, 30, 5786}), kDateNoLesson, Civil(2025, 11, 21), 38},
      {"30 Tevet: 1 Shevat", LookUpHebrewDate({10, 30, 5786}), kDateNoLesson, Civil(2026, 1, 19), 79},
      {"30 Elul: 1 Tishri of the next year", LookUpHebrewDate({6, 30, 5786}), kDateNoLesson, Civil(2026, 9, 12), 1},
      {"day 31", LookUpHebrewDate({7, 31, 5786}), kDateInvalid, 0, 0},
      {"day 0", LookUpHebrewDate({7, 0, 5786}), kDateInvalid, 0, 0},
      {"month 14", LookUpHebrewDate({14, 1, 5786}), kDateInvalid, 0, 0},
      {"before the range", LookUpHebrewDate({7, 1, 3761}), kDateInvalid, 0, 0},
      {"after it", LookUpHebrewDate({6, 30, 13760}), kDateInvalid, 0, 0},
  };
  for (const LookupCase& c : cases) Check(c);
}

}  // namespace

}  // namespace dovrel
