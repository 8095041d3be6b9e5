// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons an export takes: the lesson, its week by the schedule, its
// month by the table of contents, or a range typed by hand.
#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"
#include "index/index_data.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/lesson_ranges.h"

namespace dovrel {

// Lets GoogleTest print a range as 60-64 when a comparison fails; it must stand in the namespace
// of LessonRange, outside the unnamed one, to be found by its argument. The tests call the range
// functions directly, without a window: weeks are worked out from a day number, months from the
// index data, and typed ranges from their two ends.
void PrintTo(LessonRange range, std::ostream* out) { *out << range.first << "-" << range.last; }

namespace {

int32_t Day(int32_t year, int32_t month, int32_t day) { return DayNumberFromGregorian(GregorianDate{month, day, year}); }

TEST(LessonRanges, AWeekIsTheLessonsReadFromSundayToSaturday) {
  // This day is a Friday, so its week runs from Sunday 13 to Saturday 19 December, which holds
  // lessons 60 to 64.
  const int32_t today = Day(2026, 12, 18);  // 8 Tevet 5787: lesson 63, read from Wednesday to Friday
  EXPECT_EQ(WeekOfLesson(63, today), (LessonRange{60, 64}));
  EXPECT_EQ(WeekOfLesson(60, today), (LessonRange{60, 64})) << "a Sunday's lesson opens its week";
  EXPECT_EQ(WeekOfLesson(1, today), (LessonRange{1, 1})) << "1 Tishri is a Saturday: the old year's days are left out";
  EXPECT_EQ(WeekOfLesson(245, today).last, 245) << "the year's last week ends at its last day";
  EXPECT_EQ(WeekOfLesson(63, Day(2027, 9, 30)), WeekOfLesson(63, Day(2027, 10, 30)))
      << "another year, the week of that year's days";
}

TEST(LessonRanges, AMonthIsItsBranchOfTheContents) {
  // The table is shared by the whole program; the one replaced is kept so that the last line can
  // put it back for later tests.
  const ResourceTable* previous = SetResourceTable(BuiltInResources());
  IndexData index = FetchIndexData();
  ASSERT_FALSE(index.bytes.empty());
  LessonRange tevet = MonthOfLesson(index, 63);
  EXPECT_LE(tevet.first, 63);
  EXPECT_GE(tevet.last, 63);
  // No lesson numbers are written down for the month. Asking again from both of its ends must give
  // the same range.
  EXPECT_EQ(MonthOfLesson(index, tevet.first), tevet);
  EXPECT_EQ(MonthOfLesson(index, tevet.last), tevet);
  EXPECT_EQ(MonthOfLesson(index, static_cast<uint16_t>(tevet.last + 1)).first, tevet.last + 1) << "the next month";
  EXPECT_EQ(MonthOfLesson(index, 1).first, 1);
  LessonRange kislev = MonthOfLesson(index, static_cast<uint16_t>(tevet.first - 1));
  EXPECT_GT(kislev.last - kislev.first, 10) << "a month with weeks of its own is still one month";
  EXPECT_EQ(MonthOfLesson(IndexData{}, 7), (LessonRange{7, 7})) << "no contents: the lesson alone";
  SetResourceTable(previous);
}

TEST(LessonRanges, TypedLessonsAreChecked) {
  const struct {
    int from, to;
    bool good;
  } cases[] = {{1, 245, true}, {63, 63, true}, {0, 5, false}, {5, 4, false}, {200, 246, false}, {-1, -1, false}};
  // Both ends count and must lie within 1 to 245; a single lesson is a range, a reversed pair is
  // not.
  for (const auto& c : cases) EXPECT_EQ(IsLessonRange(c.from, c.to), c.good) << c.from << " to " << c.to;
  EXPECT_EQ(ChosenLessons(RangeChoice::kTyped, 63, 0, IndexData{}, LessonRange{5, 9}), (LessonRange{5, 9}));
  EXPECT_EQ(ChosenLessons(RangeChoice::kThisLesson, 63, 0, IndexData{}, LessonRange{5, 9}),
            (LessonRange{63, 63}));
}

}  // namespace

}  // namespace dovrel
