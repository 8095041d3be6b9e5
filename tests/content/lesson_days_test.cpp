// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/lesson_days.h"

#include <gtest/gtest.h>

namespace dovrel {

// Found by the comparisons of std::vector, so outside the unnamed namespace.
static bool operator==(const DayRange& a, const DayRange& b) {
  return a.month == b.month && a.firstDay == b.firstDay && a.lastDay == b.lastDay;
}

namespace {

// A single letter takes a geresh, and several take gershayim before the last: 245 is 200, 40 and
// 5. 15 and 16 are written as 9 + 6 and 9 + 7, also after a hundred, as in 115.
TEST(HebrewNumeral, WritesLettersWithGereshOrGershayim) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{1, "א'"},     {10, "י'"},     {15, "ט\"ו"},   {16, "ט\"ז"},   {30, "ל'"},
               {100, "ק'"},   {115, "קט\"ו"}, {132, "קל\"ב"}, {200, "ר'"},    {245, "רמ\"ה"}};
  for (const auto& c : cases) EXPECT_EQ(HebrewNumeral(c.n), c.text) << c.n;
}

// Each range is month, first day, last day, with Nisan as month 1 and Adar II as 13. A lesson that
// crosses a month's end gets one range per month, so lesson 122 has three: Adar 30, Adar II 1 to
// 29, Nisan 1.
TEST(LessonDayRanges, FollowsTheScheduleInCycleOrderLeavingOutDaysNoMonthHas) {
  const struct {
    int lesson;
    std::vector<DayRange> ranges;
  } cases[] = {
      {1, {{7, 1, 3}}},                            // 30 Elul never comes
      {38, {{8, 30, 30}, {9, 1, 3}}},
      {79, {{11, 1, 1}}},                          // nor 30 Tevet
      {122, {{12, 30, 30}, {13, 1, 29}, {1, 1, 1}}},
      {132, {{1, 15, 18}}},
      {160, {{2, 28, 29}, {3, 1, 1}}},
      {245, {{6, 29, 29}}},
  };
  for (const auto& c : cases) {
    std::vector<DayRange> got = LessonDayRanges(c.lesson);
    EXPECT_TRUE(got == c.ranges) << "lesson " << c.lesson;
  }
}

TEST(LongestMonthLength, GivesThirtyOnlyToMonthsThatCanHaveAThirtiethDay) {
  // Cheshvan and Kislev in a full year, Adar as Adar I in a leap year.
  const int thirty[] = {1, 3, 5, 7, 8, 9, 11, 12}, twentyNine[] = {2, 4, 6, 10, 13};
  for (int m : thirty) EXPECT_EQ(LongestMonthLength(m), 30) << m;
  for (int m : twentyNine) EXPECT_EQ(LongestMonthLength(m), 29) << m;
}

// The month is named once after its days, a range of one day has no hyphen, and ranges are joined
// by a comma.
TEST(LessonDaysText, NamesTheDaysInHebrewAndInLatinLetters) {
  EXPECT_EQ(HebrewDaysText(132), "ט\"ו-י\"ח בְּנִיסָן");
  EXPECT_EQ(HebrewDaysText(9), "י\"ח בְּתִשְׁרֵי");
  EXPECT_EQ(HebrewDaysText(160), "כ\"ח-כ\"ט בְּאִיָּר, א' בְּסִיוָן");
  EXPECT_EQ(LatinDaysText(122), "Adar 30, Adar II 1-29, Nisan 1");
}

}  // namespace

}  // namespace dovrel
