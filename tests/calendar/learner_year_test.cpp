// SPDX-License-Identifier: GPL-3.0-or-later
// The year at a glance: days and their states, the streak and the lessons to catch up.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "calendar/learner_year.h"

namespace dovrel {

namespace {

// 5786 is a common year (1 Tishri on 23 September 2025), 5787 a leap year
// (1 Tishri on 12 September 2026).
int32_t Hebrew(int32_t month, int32_t day, int32_t year) { return DayNumberFromHebrew(month, day, year); }

// Builds the record of one year with the given lessons studied, each dated 1 Tishri. Lessons count
// from 1 and the array from 0, so lesson n goes to n - 1 and a 0 in the list must not be passed.
// Lessons left out keep the zero of the empty record, which the tests use as not studied.
StudiedYear Studied(int32_t year, std::initializer_list<uint16_t> lessons) {
  StudiedYear record{};
  record.hebrewYear = year;
  for (uint16_t n : lessons) record.studiedOn[n - 1] = Hebrew(7, 1, year);
  return record;
}

// Month and day are enough to find the day, because a LearnerYear holds one Hebrew year. The
// result refers to an element of Days(), so the year must stay alive while it is used.
const CycleDay& DayOf(const LearnerYear& year, int32_t month, int32_t day) {
  const auto& days = year.Days();
  auto it = std::find_if(days.begin(), days.end(),
                         [&](const CycleDay& d) { return d.date.month == month && d.date.day == day; });
  EXPECT_NE(it, days.end());
  return *it;
}

TEST(CycleYear, EveryDayOfTheYearOnceWithEveryLesson) {
  const struct {
    int32_t year;
    size_t months;
  } cases[] = {{5786, 12}, {5787, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    std::vector<CycleDay> days = CycleDays(c.year);
    // The right size together with consecutive day numbers below rules out both gaps and repeats.
    ASSERT_EQ(days.size(), static_cast<size_t>(HebrewYearLength(c.year)));
    EXPECT_EQ(CycleMonths(c.year).size(), c.months);
    for (size_t i = 0; i < days.size(); ++i) {
      EXPECT_EQ(days[i].dayNumber, days[0].dayNumber + static_cast<int32_t>(i));
      HebrewDate date = HebrewFromDayNumber(days[i].dayNumber);
      EXPECT_EQ(date.month, days[i].date.month);
      EXPECT_EQ(date.day, days[i].date.day);
    }
    // By the last day every lesson has come.
    LearnerYear year(StudiedYear{}, days.back().dayNumber);
    EXPECT_EQ(year.DueSoFar(), kCycleLessons);
  }
  // Index 6 is the seventh month counted from Tishri. Months 7 to 12 fill indexes 0 to 5, then a
  // leap year has Adar II while a common year goes on to month 1.
  EXPECT_EQ(CycleMonths(5787)[6], kAdarII);
  EXPECT_EQ(CycleMonths(5786)[6], 1);
}

// The state belongs to the lesson, not to the single day. Lesson 1 covers 1 to 3 Tishri and lesson
// 2 covers 4 to 6: on the 3rd the 1st is still due, on the 4th it is missed. The 5th is future on
// the 4th although its lesson is today's, yet once lesson 2 is studied the 6th shows as studied
// too.
TEST(LearnerYear, DayStatesForAGivenToday) {
  const struct {
    const char* name;
    // The record names its own Hebrew year, which may differ from that of today; then its lessons
    // do not count.
    StudiedYear studied;
    int32_t today;
    int32_t month, day;  // the day looked at
    DayState state;
  } cases[] = {
      {"a passed day of a lesson not studied", Studied(5786, {}), Hebrew(7, 4, 5786), 7, 1, kDayMissed},
      {"an earlier day of today's lesson", Studied(5786, {}), Hebrew(7, 3, 5786), 7, 1, kDayDue},
      {"today", Studied(5786, {}), Hebrew(7, 4, 5786), 7, 4, kDayDue},
      {"tomorrow, of today's lesson", Studied(5786, {}), Hebrew(7, 4, 5786), 7, 5, kDayFuture},
      {"today, studied", Studied(5786, {2}), Hebrew(7, 4, 5786), 7, 4, kDayStudied},
      {"a later day of a studied lesson", Studied(5786, {2}), Hebrew(7, 4, 5786), 7, 6, kDayStudied},
      {"a record of another year counts as nothing", Studied(5785, {1}), Hebrew(7, 4, 5786), 7, 1, kDayMissed},
      {"30 Adar I in a leap year: lesson 122 still due in Adar II", Studied(5787, {}), Hebrew(13, 15, 5787), 12, 30,
       kDayDue},
      {"27 Adar I: missed", Studied(5787, {}), Hebrew(13, 15, 5787), 12, 27, kDayMissed},
      {"29 Adar of a common year: missed by 1 Nisan", Studied(5786, {}), Hebrew(1, 1, 5786), 12, 29, kDayMissed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The year shown follows from today, not from the record.
    LearnerYear year(c.studied, c.today);
    EXPECT_EQ(year.StateOf(DayOf(year, c.month, c.day)), c.state);
  }
}

TEST(LearnerYear, DaysWithoutALessonAreNotInTheYear) {
  LearnerYear common(StudiedYear{}, Hebrew(7, 1, 5786));
  LearnerYear leap(StudiedYear{}, Hebrew(7, 1, 5787));
  // A plain lookup without an expectation, since DayOf would fail the test for the absent days
  // asked about here.
  auto has = [](const LearnerYear& year, int32_t month, int32_t day) {
    const auto& days = year.Days();
    return std::any_of(days.begin(), days.end(),
                       [&](const CycleDay& d) { return d.date.month == month && d.date.day == day; });
  };
  EXPECT_FALSE(has(common, 10, 30));
  EXPECT_FALSE(has(common, 12, 30));
  EXPECT_FALSE(has(common, 13, 1));
  // Month 8 has 29 or 30 days depending on the year; in 5786 it has 29.
  EXPECT_FALSE(has(common, 8, 30));
  EXPECT_TRUE(has(leap, 12, 30));
  EXPECT_TRUE(has(leap, 13, 29));
  EXPECT_FALSE(has(leap, 13, 30));
  EXPECT_FALSE(has(leap, 6, 30));
}

// Tishri 5786: lessons 1 (days 1-3), 2 (4-6), 3 (7), 4 (8), 5 (9), 6 (10-13).
TEST(LearnerYear, StreakCatchUpAndNextUnstudied) {
  // The streak counts days, while the other counts are of lessons. Lessons 1 to 5 cover days 1 to
  // 9, so on day 10 the streak is 9, and 10 once lesson 6 is studied. With lesson 3 missed, day 7
  // breaks it and only days 8 and 9 remain. Today's unstudied lesson neither breaks the streak nor
  // counts as one to catch up.
  const struct {
    const char* name;
    std::initializer_list<uint16_t> studied;
    int32_t day;  // of Tishri 5786
    int streak, catchUp;
    std::optional<uint16_t> oldest;
    int due, studiedOfDue;
    std::optional<uint16_t> nextAfter100, nextAfter3;
  } cases[] = {
      {"the first day, nothing studied", {}, 1, 0, 0, std::nullopt, 1, 0, 1, 1},
      {"five kept, today's lesson still due", {1, 2, 3, 4, 5}, 10, 9, 0, std::nullopt, 6, 5, 6, 6},
      {"today's lesson studied too", {1, 2, 3, 4, 5, 6}, 10, 10, 0, std::nullopt, 6, 6, std::nullopt, std::nullopt},
      {"lesson 3 missed", {1, 2, 4, 5}, 10, 2, 1, 3, 6, 4, 3, 6},
      {"nothing studied by day 10", {}, 10, 0, 5, 1, 6, 0, 1, 4},
      {"a lesson ahead of its day counts in no streak", {7}, 10, 0, 5, 1, 6, 0, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LearnerYear year(Studied(5786, c.studied), Hebrew(7, c.day, 5786));
    EXPECT_EQ(year.Streak(), c.streak);
    EXPECT_EQ(year.CatchUpCount(), c.catchUp);
    EXPECT_EQ(year.OldestToCatchUp(), c.oldest);
    EXPECT_EQ(year.DueSoFar(), c.due);
    EXPECT_EQ(year.StudiedOfDue(), c.studiedOfDue);
    // The search goes on from the lesson after the given one, within those due so far, and then
    // starts again at the lowest. With only lesson 3 and today's 6 open, 100 leads round to 3, but
    // 3 leads on to 6.
    EXPECT_EQ(year.NextUnstudied(100), c.nextAfter100);
    EXPECT_EQ(year.NextUnstudied(3), c.nextAfter3);
  }
}

}  // namespace

}  // namespace dovrel
