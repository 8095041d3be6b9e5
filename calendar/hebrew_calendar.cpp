// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/hebrew_calendar.h"

#include "platform/local_date.h"

namespace dovrel {

namespace {

// Entry 0 is a filler, so that the month number is the index.
constexpr int32_t kCommonMonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int32_t kLeapMonthLengths[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A Hebrew month never later in its year than that of any day of the
// Gregorian month (index: Gregorian month - 1).
constexpr int32_t kStartMonth[12] = {9, 10, 11, 12, 1, 2, 3, 4, 7, 7, 7, 8};

// 1 Tishri of year y is day NewYearCount(y) - kHebrewEpochOffset.
constexpr int32_t kHebrewEpochOffset = 1373428;

// The new moon's time is reckoned in whole parts of an hour, 1080 to the hour, which keeps the
// arithmetic free of fractions.
constexpr int32_t kPartsPerHour = 1080;

}  // namespace

GregorianDate ReadTodayGregorian() {
  LocalDate today = ReadLocalDate();
  return GregorianDate{today.month, today.day, today.year};
}

bool IsGregorianLeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// A month outside 1 to 12 has length 0, which also keeps the index within the tables.
int32_t GregorianMonthLength(int32_t month, int32_t year) {
  if (month < 1 || month > 12) return 0;
  return (IsGregorianLeapYear(year) ? kLeapMonthLengths : kCommonMonthLengths)[month];
}

// Counts each month as 31 days, then from March on takes off the surplus. For 1 March, 31 * 3 + 1
// - 31 = 63, less 35 / 10 = 3, gives 60, or 61 in a leap year.
int32_t GregorianDayOfYear(int32_t month, int32_t day, int32_t year) {
  int32_t t = 31 * month + day - 31;
  if (month <= 2) return t;
  return t - (4 * month + 23) / 10 + (IsGregorianLeapYear(year) ? 1 : 0);
}

int32_t DayNumberFromGregorian(GregorianDate date) {
  int32_t before = date.year - 1;
  return GregorianDayOfYear(date.month, date.day, date.year) + 365 * before + before / 4 - before / 100 +
         before / 400;
}

GregorianDate GregorianFromDayNumber(int32_t dayNumber) {
  // Counting from 0 lets the divisions peel off whole spans of 400, 100, 4 and 1 years, of 146097,
  // 36524, 1461 and 365 days.
  int32_t d0 = dayNumber - 1;
  int32_t q400 = d0 / 146097, d1 = d0 % 146097;
  int32_t q100 = d1 / 36524, d2 = d1 % 36524;
  int32_t q4 = d2 / 1461, d3 = d2 % 1461;
  int32_t q1 = d3 / 365, t = d3 % 365 + 1;
  int32_t y = 400 * q400 + 100 * q100 + 4 * q4 + q1;
  // The last day of a 400-year or 4-year span is one more than its equal parts hold, so the
  // quotient comes to 4. Day 1461 gives q1 = 4 and y = 4: 31 December of year 4, not a day of year
  // 5.
  if (q100 == 4 || q1 == 4) return GregorianDate{12, 31, y};
  // y counts the whole years gone by, so the date lies in year y + 1.
  const int32_t* lengths = IsGregorianLeapYear(y + 1) ? kLeapMonthLengths : kCommonMonthLengths;
  int32_t month = 1;
  while (month < 12 && lengths[month] < t) t -= lengths[month++];
  return GregorianDate{month, t, y + 1};
}

// Seven years in 19 are leap: 5784 leaves 0 and is leap, 5785 leaves 7 and is not. The 64-bit
// product cannot overflow.
bool IsHebrewLeapYear(int32_t year) { return (7 * static_cast<int64_t>(year) + 1) % 19 < 7; }

int32_t HebrewMonthsInYear(int32_t year) { return IsHebrewLeapYear(year) ? 13 : 12; }

// Finds the day and hour of the new moon that opens the year, then applies the postponements. Here
// day % 7 is the weekday, 0 for Sunday.
int32_t NewYearCount(int32_t year) {
  const int64_t y = year;
  const int64_t c = (y - 1) / 19, r = (y - 1) % 19;
  // The months before the year: 235 in each 19-year cycle, then 12 a year and the leap months so
  // far. For 5785, c = 304 and r = 8 give 71440 + 96 + 3 = 71539.
  const int64_t months = 235 * c + 12 * r + (7 * r + 1) / 19;
  // A month is 29 days, 12 hours and 793 parts. Every 1080 months those parts make 793 whole
  // hours, which go straight into hours; only the remainder is counted in parts.
  const int64_t parts = 204 + 793 * (months % kPartsPerHour);
  const int64_t hours = 5 + 12 * months + 793 * (months / kPartsPerHour) + parts / kPartsPerHour;
  int64_t day = 1 + 29 * months + hours / 24;
  const int64_t q = kPartsPerHour * (hours % 24) + parts % kPartsPerHour;
  const bool previousIsLeap = (7 * y - 6) % 19 < 7;
  // The new year moves on a day when the new moon falls at 18 hours (19440 parts) or later, or
  // past the lower limits for a Tuesday in a common year and a Monday after a leap year.
  if (q >= 19440 || (day % 7 == 2 && q >= 9924 && !IsHebrewLeapYear(year)) ||
      (day % 7 == 1 && q >= 16789 && previousIsLeap))
    ++day;
  // Sunday, Wednesday and Friday are barred. This must follow the step above, which can land on
  // one: a Tuesday moved to Wednesday goes on to Thursday.
  if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5) ++day;
  return static_cast<int32_t>(day);
}

int32_t HebrewYearLength(int32_t year) { return NewYearCount(year + 1) - NewYearCount(year); }

// Years have 353 to 355 or 383 to 385 days, so the last digit tells the kind: 5 lengthens
// Cheshvan, and 3 shortens Kislev below.
bool HasLongCheshvan(int32_t year) { return HebrewYearLength(year) % 10 == 5; }

bool HasShortKislev(int32_t year) { return HebrewYearLength(year) % 10 == 3; }

int32_t HebrewMonthLength(int32_t month, int32_t year) {
  switch (month) {
    case 2: case 4: case 6: case 10: case 13: return 29;
    case 12: return IsHebrewLeapYear(year) ? 30 : 29;
    case 8: return HasLongCheshvan(year) ? 30 : 29;
    case 9: return HasShortKislev(year) ? 29 : 30;
    default: return 30;
  }
}

// The year runs from Tishri, so a month numbered below 7 comes after all the months from Tishri to
// the year's last, and then after those from Nisan on.
int32_t DayNumberFromHebrew(int32_t month, int32_t day, int32_t year) {
  int32_t s = day;
  if (month < kTishri) {
    for (int32_t m = kTishri, last = HebrewMonthsInYear(year); m <= last; ++m) s += HebrewMonthLength(m, year);
    for (int32_t m = 1; m < month; ++m) s += HebrewMonthLength(m, year);
  } else {
    for (int32_t m = kTishri; m < month; ++m) s += HebrewMonthLength(m, year);
  }
  // The day is already counted from 1, hence the - 1: 1 Tishri 5785 is 1 + 2112590 - 1373428 - 1 =
  // 739162.
  return s + NewYearCount(year) - kHebrewEpochOffset - 1;
}

// Guesses a month and year from the Gregorian date, no later than the day, then steps forward. 3
// October 2024 starts from Tishri 5784; the new year count moves it to 5785, and the day is 1.
HebrewDate HebrewFromDayNumber(int32_t dayNumber) {
  GregorianDate g = GregorianFromDayNumber(dayNumber);
  int32_t month = g.month >= 1 && g.month <= 12 ? kStartMonth[g.month - 1] : kTishri;
  int32_t year = g.year + 3760;
  while (dayNumber >= DayNumberFromHebrew(kTishri, 1, year + 1)) ++year;
  // Far from our era the Hebrew year drifts against the Gregorian one, and the
  // trial month can lie after the day (a new year in August of the first
  // centuries, Adar II in May of the last); Tishri is then the safe start.
  if (dayNumber < DayNumberFromHebrew(month, 1, year)) month = kTishri;
  const int32_t months = HebrewMonthsInYear(year);
  // Steps while the day lies past the month's end, going from the year's last month to Nisan. The
  // bound of one year's months keeps the loop finite.
  for (int32_t steps = 0; steps < months &&
                          dayNumber > DayNumberFromHebrew(month, HebrewMonthLength(month, year), year);
       ++steps)
    month = month % months + 1;
  return HebrewDate{month, dayNumber - DayNumberFromHebrew(month, 1, year) + 1, year};
}

}  // namespace dovrel
