// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "calendar/hebrew_calendar.h"

namespace dovrel {

// The days of one Hebrew year as the daily cycle walks them: 1 Tishri to the
// end of Elul, each with its lesson.

struct CycleDay {
  int32_t dayNumber;
  HebrewDate date;
  uint16_t lesson;
};

// The Hebrew year a day belongs to.
int32_t CycleYearOf(int32_t dayNumber);
// The year's months in the cycle's order: Tishri (7) to Adar (12), Adar II
// (13) in a leap year, Nisan (1) to Elul (6).
std::vector<int32_t> CycleMonths(int32_t hebrewYear);
bool HebrewMonthExists(int32_t month, int32_t hebrewYear);
// Every day of the year in order.
std::vector<CycleDay> CycleDays(int32_t hebrewYear);
// The month that follows `month` in the year (Elul is followed by Tishri).
int32_t NextHebrewMonth(int32_t month, int32_t hebrewYear);

}  // namespace dovrel
