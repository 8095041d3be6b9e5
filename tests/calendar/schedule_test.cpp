// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "calendar/hebrew_calendar.h"
#include "calendar/schedule.h"
#include "state/app_state.h"
#include "tests/support/fixed_local_date.h"

namespace dovrel {

namespace {

// Checks which lesson a day has and which lesson the program picks from its stored state. The
// first tests give ScheduledLesson day numbers from 1 to kLastDay and beyond both ends. The later
// ones pin the local date, fill an AppState and call ChooseLesson, which reads that date, so the
// pin must come first.
constexpr int32_t kLastDay = 3652059;  // 9999-12-31

int32_t DayNumberOf(int year, int month, int day) { return DayNumberFromGregorian(GregorianDate{month, day, year}); }

TEST(Schedule, LessonsOfKnownDays) {
  struct Case { int year, month, day; uint16_t lesson; };
  // Neighbouring days can share a lesson: 1 October and 2 October 2008 both have 1, and 31 October
  // and 2 November both have 18.
  const Case cases[] = {
      {2008, 9, 30, 1},   {2008, 10, 1, 1},   {2008, 10, 2, 1},   {2008, 10, 9, 6},   {2008, 10, 31, 18},
      {2008, 11, 2, 18},  {2008, 12, 26, 58}, {2009, 3, 27, 123}, {2009, 4, 9, 132},  {2009, 9, 18, 245},
      {2009, 9, 19, 1},   {2011, 3, 1, 118},  {2011, 4, 1, 122},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScheduledLesson(DayNumberOf(c.year, c.month, c.day)), c.lesson)
        << c.year << '-' << c.month << '-' << c.day;
}

TEST(Schedule, EveryDayOfAdarIIGivesTheSameLesson) {
  const int32_t first = DayNumberFromHebrew(kAdarII, 1, 5771);
  for (int32_t n = first; n < first + HebrewMonthLength(kAdarII, 5771); ++n) EXPECT_EQ(ScheduledLesson(n), 122) << n;
}

// Through any year, of any length, the lessons never go back and each of the
// 245 comes at least once.
TEST(Schedule, EveryYearRunsThroughTheWholeCycleInOrder) {
  for (int32_t year = 5700; year <= 5900; ++year) {
    SCOPED_TRACE(year);
    std::set<uint16_t> seen;
    // Starting again from 0 in each year keeps the drop from 245 to 1 at the new year from
    // counting as a step back.
    uint16_t previous = 0;
    for (int32_t n = DayNumberFromHebrew(kTishri, 1, year); n < DayNumberFromHebrew(kTishri, 1, year + 1); ++n) {
      uint16_t lesson = ScheduledLesson(n);
      ASSERT_GE(lesson, previous) << n;
      seen.insert(lesson);
      previous = lesson;
    }
    // With 245 different whole numbers, the lowest 1 and the highest 245, no lesson between them
    // can be absent.
    ASSERT_EQ(seen.size(), 245u);
    ASSERT_EQ(*seen.begin(), 1);
    ASSERT_EQ(*seen.rbegin(), 245);
  }
}

TEST(Schedule, TableRowsFitTheLessonRange) {
  for (int i = 0; i < kScheduleMonths * kScheduleDays; ++i) {
    EXPECT_GE(kDailySchedule[i], 1) << i;
    EXPECT_LE(kDailySchedule[i], 245) << i;
  }
  // The table is flat, 30 entries to a month, with month and day both counted from 1: month 6, day
  // 30 is index 5 * 30 + 29 = 179.
  EXPECT_EQ(kDailySchedule[(6 - 1) * 30 + 29], 1);  // 30 Elul, a day Elul never has
}

// 0 is the answer for no lesson, which leaves 1 to 245 for real ones. Day 1 and kLastDay
// themselves are still inside.
TEST(Schedule, DaysOutsideTheCalendarHaveNoLesson) {
  EXPECT_EQ(ScheduledLesson(0), 0);
  EXPECT_EQ(ScheduledLesson(-5), 0);
  EXPECT_EQ(ScheduledLesson(kLastDay + 1), 0);
  EXPECT_EQ(ScheduledLesson(INT32_MAX), 0);
  EXPECT_NE(ScheduledLesson(1), 0);
  EXPECT_NE(ScheduledLesson(kLastDay), 0);
}

// The lesson of 2008-09-30 is 1, of 2008-10-09 is 6.
const LocalDate kLessonOneDay{2008, 9, 30};
const LocalDate kLessonSixDay{2008, 10, 9};
const LocalDate kNoLessonDay{1, 0, 0};  // day number -30: not a date

// One call of ChooseLesson: the stored state and the date before it, its two arguments, and the
// state expected after it. An explicitLesson of 0 means that none was asked for; a force other
// than 0 asks for today's lesson.
struct ChooseCase {
  const char* name;
  uint16_t current, position;
  bool byHand;
  LocalDate today;
  uint16_t explicitLesson;
  int force;
  uint16_t expectCurrent, expectPosition;
  bool expectByHand;
};

// An explicit lesson wins, even over force, and marks the choice as made by hand. Otherwise a
// lesson from 1 to 245 chosen by hand stays unless force is set, and in the remaining cases the
// date decides and the mark is cleared. The position survives only where the lesson stays the
// same: 6 to 6 keeps 7, 50 to 1 resets it to 0.
const ChooseCase kChooseCases[] = {
    {"explicit new lesson", 5, 7, false, kLessonOneDay, 9, 0, 9, 0, true},
    {"explicit current lesson keeps position", 5, 7, false, kLessonOneDay, 5, 1, 5, 7, true},
    {"by hand survives a start", 50, 7, true, kLessonOneDay, 0, 0, 50, 7, true},
    {"today switch leaves by hand", 50, 7, true, kLessonOneDay, 0, 1, 1, 0, false},
    {"today switch on same lesson keeps position", 6, 7, true, kLessonSixDay, 0, 1, 6, 7, false},
    {"start by date, new day", 1, 7, false, kLessonSixDay, 0, 0, 6, 0, false},
    {"start by date, same day", 1, 7, false, kLessonOneDay, 0, 0, 1, 7, false},
    {"first run", 0, 0, false, kLessonSixDay, 0, 0, 6, 0, false},
    {"no lesson for the date falls back to 1", 50, 7, false, kNoLessonDay, 0, 0, 1, 0, false},
    {"stored lesson beyond the cycle gives way to today", 299, 7, true, kLessonSixDay, 0, 0, 6, 0, false},
    {"stored lesson 0 picked by hand gives way to today", 0, 7, true, kLessonSixDay, 0, 0, 6, 0, false},
};

TEST(ChooseLesson, StateRules) {
  for (const ChooseCase& c : kChooseCases) {
    SCOPED_TRACE(c.name);
    AppState app;
    // Every case starts from the defaults, so the flags can be compared as a whole afterwards and
    // a change to another bit shows up.
    SetDefaultAppState(app);
    app.currentLesson = c.current;
    app.lastPosition = c.position;
    if (c.byHand) app.flags |= kFlagChosenByHand;
    PinLocalDate(c.today);
    ChooseLesson(app, c.explicitLesson, c.force);
    EXPECT_EQ(app.currentLesson, c.expectCurrent);
    EXPECT_EQ(app.lastPosition, c.expectPosition);
    // Only the chosen-by-hand bit of Flags may change.
    EXPECT_EQ(app.flags, c.expectByHand ? kDefaultFlags | kFlagChosenByHand : kDefaultFlags);
  }
}

TEST(ChooseLesson, ReadsTodayFromThePlatform) {
  PinLocalDate(LocalDate{2009, 4, 9});
  GregorianDate today = ReadTodayGregorian();
  EXPECT_EQ(today.year, 2009);
  EXPECT_EQ(today.month, 4);
  EXPECT_EQ(today.day, 9);
  AppState app;
  SetDefaultAppState(app);
  // With no explicit lesson and no force this is a plain start, and the default state is not
  // marked as chosen by hand, so the pinned date decides: 9 April 2009 is 15 Nisan, lesson 132.
  ChooseLesson(app, 0, 0);
  EXPECT_EQ(app.currentLesson, 132);
}

}  // namespace

}  // namespace dovrel
