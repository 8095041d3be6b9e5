// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "calendar/hebrew_calendar.h"

namespace dovrel {

// A date asked for by the learner, resolved against the daily schedule.
enum DateLookupResult : int {
  kDateHasLesson = 0,  // the date's own lesson
  kDateNoLesson = 1,   // no such day that year: dayNumber and lesson are those of the nearest day
  kDateInvalid = 2,    // no date at all, or outside the calendar's range
};

struct DateLookup {
  int result;
  int32_t dayNumber;
  uint16_t lesson;
};

DateLookup LookUpCivilDate(GregorianDate date);
// A day past its month's end (30 Tevet, 30 Cheshvan in a short year) comes
// to the first of the next month, whose lesson the schedule gives that
// missing day too; Adar II in a common year is Adar.
DateLookup LookUpHebrewDate(HebrewDate date);

}  // namespace dovrel
