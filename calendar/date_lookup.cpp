// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/date_lookup.h"

#include "calendar/cycle_year.h"
#include "calendar/schedule.h"

namespace dovrel {

namespace {

// The Hebrew years whose every day lies within the day numbers of 0001-01-01..9999-12-31.
constexpr int32_t kFirstHebrewYear = 3762;
constexpr int32_t kLastHebrewYear = 13760;

// A day the schedule gives no lesson (0) becomes invalid whatever result was passed in, so the
// other two results always carry a lesson.
DateLookup Found(int result, int32_t dayNumber) {
  uint16_t lesson = ScheduledLesson(dayNumber);
  if (!lesson) return DateLookup{kDateInvalid, 0, 0};
  return DateLookup{result, dayNumber, lesson};
}

}  // namespace

DateLookup LookUpCivilDate(GregorianDate date) {
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > GregorianMonthLength(date.month, date.year))
    return DateLookup{kDateInvalid, 0, 0};
  return Found(kDateHasLesson, DayNumberFromGregorian(date));
}

DateLookup LookUpHebrewDate(HebrewDate date) {
  // The day is held only to the schedule's row length here, so that a day 30 in a month of 29 gets
  // through to be moved below.
  if (date.year < kFirstHebrewYear || date.year > kLastHebrewYear || date.month < 1 || date.month > kAdarII ||
      date.day < 1 || date.day > kScheduleDays)
    return DateLookup{kDateInvalid, 0, 0};
  int result = kDateHasLesson;
  // This comes before the length check, which needs a month that exists: 30 Adar II of the common
  // year 5785 becomes 30 Adar, and then 1 Nisan.
  if (!HebrewMonthExists(date.month, date.year)) {
    date.month = kAdar;
    result = kDateNoLesson;
  }
  if (date.day > HebrewMonthLength(date.month, date.year)) {
    // The Hebrew year changes after Elul, so 30 Elul 5784 becomes 1 Tishri 5785. Without the step
    // it would land at the start of 5784, about a year early.
    if (date.month == 6) ++date.year;
    date.month = NextHebrewMonth(date.month, date.year);
    date.day = 1;
    result = kDateNoLesson;
  }
  return Found(result, DayNumberFromHebrew(date.month, date.day, date.year));
}

}  // namespace dovrel
