// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>

#include "calendar/hebrew_calendar.h"

namespace dovrel {

namespace {

namespace chr = std::chrono;

// Checks the conversions between day numbers, Gregorian dates and Hebrew dates, in both
// directions. The Gregorian side is compared with std::chrono for each day from 1 to kLastDay. The
// Hebrew side has no such oracle, so it rests on known dates, on rules that a year must keep, and
// on stepping from one day to the next. Day number 1 is 1 January of year 1.
constexpr int32_t kLastDay = 3652059;  // 9999-12-31

// The standard library's proleptic Gregorian calendar, counted from our day 1.
chr::sys_days SysDaysOf(int32_t dayNumber) {
  // Day zero is the day before 1 January of year 1, so adding the number gives the date directly:
  // 1 gives 1 January, 2 gives 2 January.
  static const chr::sys_days kDayZero = chr::sys_days{chr::year{1} / 1 / 1} - chr::days{1};
  return kDayZero + chr::days{dayNumber};
}

// Takes year, month, day but fills GregorianDate in its own order of month, day, year. All three
// are plain integers, so a swap here would still compile.
int32_t DayNumberOf(int year, unsigned month, unsigned day) {
  return DayNumberFromGregorian(GregorianDate{static_cast<int32_t>(month), static_cast<int32_t>(day), year});
}

void ExpectHebrew(HebrewDate got, int32_t month, int32_t day, int32_t year) {
  EXPECT_EQ(got.month, month);
  EXPECT_EQ(got.day, day);
  EXPECT_EQ(got.year, year);
}

// The ASSERT macros end the test at the first wrong day; with EXPECT one error in the rule could
// report millions of days.
TEST(GregorianCalendar, EveryDayMatchesTheStandardCalendar) {
  for (int32_t n = 1; n <= kLastDay; ++n) {
    chr::year_month_day ymd{SysDaysOf(n)};
    GregorianDate g = GregorianFromDayNumber(n);
    ASSERT_EQ(g.year, int(ymd.year())) << n;
    ASSERT_EQ(g.month, int(unsigned(ymd.month()))) << n;
    ASSERT_EQ(g.day, int(unsigned(ymd.day()))) << n;
    ASSERT_EQ(DayNumberFromGregorian(g), n);
    // The difference from 1 January counts from 0 and the day of the year from 1, hence the + 1: 1
    // January gives 0 + 1.
    ASSERT_EQ(GregorianDayOfYear(g.month, g.day, g.year),
              (SysDaysOf(n) - chr::sys_days{ymd.year() / 1 / 1}).count() + 1);
  }
}

TEST(GregorianCalendar, KnownDayNumbers) {
  struct Case { int year; unsigned month, day; int32_t dayNumber; };
  // The end of 2000 closes five full 400-year cycles of 146097 days, 5 * 146097 = 730485, and the
  // next day starts 2001.
  const Case cases[] = {{1, 1, 1, 1}, {2000, 12, 31, 730485}, {2001, 1, 1, 730486},
                        {2004, 12, 31, 731946}, {2008, 9, 30, 733315}, {9999, 12, 31, kLastDay}};
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumberOf(c.year, c.month, c.day), c.dayNumber) << c.year;
    GregorianDate g = GregorianFromDayNumber(c.dayNumber);
    EXPECT_EQ(g.year, c.year);
    EXPECT_EQ(g.month, int(c.month));
    EXPECT_EQ(g.day, int(c.day));
  }
}

TEST(HebrewCalendar, KnownDates) {
  struct Case { int year; unsigned month, day; int32_t hMonth, hDay, hYear; };
  // Hebrew months are numbered from Nisan but the year changes at month 7: 29 of month 6 is still
  // 5769, and the next day is 1 of month 7, 5770. So month 1 of 5769 comes after its month 7.
  const Case cases[] = {
      {2008, 9, 30, 7, 1, 5769},   {2008, 10, 30, 8, 1, 5769}, {2009, 9, 18, 6, 29, 5769},
      {2009, 9, 19, 7, 1, 5770},   {2009, 4, 9, 1, 15, 5769},  {2008, 12, 31, 10, 4, 5769},
      {2008, 3, 20, 13, 13, 5768}, {2023, 9, 16, 7, 1, 5784},  {2024, 10, 3, 7, 1, 5785},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
    int32_t n = DayNumberOf(c.year, c.month, c.day);
    ExpectHebrew(HebrewFromDayNumber(n), c.hMonth, c.hDay, c.hYear);
    EXPECT_EQ(DayNumberFromHebrew(c.hMonth, c.hDay, c.hYear), n);
  }
}

TEST(HebrewCalendar, KnownYearShapes) {
  struct Case { int32_t year, length; bool leap; int32_t cheshvan, kislev, adar; };
  // Only Cheshvan and Kislev vary apart from the leap month. With 29 and 30 days a common year has
  // 354; 5770 makes Cheshvan 30 for 355. A leap year adds 30 days, so 5768, with both at 29, has
  // 354 + 30 - 1 = 383.
  const Case cases[] = {{5768, 383, true, 29, 29, 30}, {5769, 354, false, 29, 30, 29},
                        {5770, 355, false, 30, 30, 29}, {5771, 385, true, 30, 30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(HebrewYearLength(c.year), c.length);
    EXPECT_EQ(IsHebrewLeapYear(c.year), c.leap);
    EXPECT_EQ(HebrewMonthLength(kCheshvan, c.year), c.cheshvan);
    EXPECT_EQ(HebrewMonthLength(kKislev, c.year), c.kislev);
    EXPECT_EQ(HebrewMonthLength(kAdar, c.year), c.adar);
  }
}

// Every year from the first Gregorian one to past the last: a valid length,
// months adding up to it, and a new year never on Sunday, Wednesday or Friday.
TEST(HebrewCalendar, EveryYearIsWellFormed) {
  for (int32_t year = 3761; year <= 13761; ++year) {
    SCOPED_TRACE(year);
    const int32_t length = HebrewYearLength(year);
    ASSERT_TRUE(length == 353 || length == 354 || length == 355 || length == 383 || length == 384 ||
                length == 385);
    ASSERT_EQ(IsHebrewLeapYear(year), length > 380);
    // A leap year is exactly 30 days longer, so the last digit tells the shape in both kinds of
    // year: 355 and 385 end in 5, 353 and 383 in 3.
    ASSERT_EQ(HasLongCheshvan(year), length % 10 == 5);
    ASSERT_EQ(HasShortKislev(year), length % 10 == 3);
    int32_t sum = 0;
    for (int32_t m = 1; m <= HebrewMonthsInYear(year); ++m) sum += HebrewMonthLength(m, year);
    ASSERT_EQ(sum, length);
    const int32_t newYear = DayNumberFromHebrew(kTishri, 1, year);
    // Derives the length a second way, as the distance between two new years, so the year lengths
    // and the day numbers must agree.
    ASSERT_EQ(DayNumberFromHebrew(kTishri, 1, year + 1) - newYear, length);
    // Year 3761 begins before day 1, so its weekday is not checked; the checks on its length have
    // already run.
    if (newYear < 1) continue;
    chr::weekday weekday{SysDaysOf(newYear)};
    ASSERT_NE(weekday, chr::Sunday);
    ASSERT_NE(weekday, chr::Wednesday);
    ASSERT_NE(weekday, chr::Friday);
  }
}

// The day after a Hebrew date: the next day of its month, or the first of the
// next month in the year's order, or 1 Tishri of the next year.
HebrewDate NextHebrewDay(HebrewDate h) {
  if (h.day < HebrewMonthLength(h.month, h.year)) return {h.month, h.day + 1, h.year};
  // Month 6 ends the year, so this must come before the general step, which would give month 7 of
  // the same year.
  if (h.month == 6) return {kTishri, 1, h.year + 1};
  // The remainder wraps the last month round to 1. In a common year 12 % 12 + 1 = 1; in a leap
  // year 12 % 13 + 1 = 13, and 13 % 13 + 1 = 1.
  return {h.month % HebrewMonthsInYear(h.year) + 1, 1, h.year};
}

// Each pass looks at the pair n and n + 1, so the loop ends before lastDay. With step 1 the pairs
// join into an unbroken chain; a larger step takes samples.
void ExpectDaysFollowOneAnother(int32_t firstDay, int32_t lastDay, int32_t step) {
  for (int32_t n = firstDay; n + 1 <= lastDay; n += step) {
    HebrewDate h = HebrewFromDayNumber(n);
    ASSERT_EQ(DayNumberFromHebrew(h.month, h.day, h.year), n) << n;
    HebrewDate next = NextHebrewDay(h), got = HebrewFromDayNumber(n + 1);
    ASSERT_EQ(got.month, next.month) << n;
    ASSERT_EQ(got.day, next.day) << n;
    ASSERT_EQ(got.year, next.year) << n;
  }
}

TEST(HebrewCalendar, DaysFollowOneAnotherForCenturies) {
  ExpectDaysFollowOneAnother(DayNumberOf(1800, 1, 1), DayNumberOf(2300, 12, 31), 1);
}

TEST(HebrewCalendar, DaysFollowOneAnotherAtTheEndsOfTheRange) {
  ExpectDaysFollowOneAnother(1, DayNumberOf(20, 12, 31), 1);
  ExpectDaysFollowOneAnother(DayNumberOf(9980, 1, 1), kLastDay, 1);
  // The range between the two ends is only sampled, about 60,000 pairs. A failed ASSERT leaves
  // just the helper, so this call still runs after a failure in the ones above.
  ExpectDaysFollowOneAnother(1, kLastDay, 61);
}

}  // namespace

}  // namespace dovrel
