// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/cycle_year.h"

#include "calendar/schedule.h"

namespace dovrel {

int32_t CycleYearOf(int32_t dayNumber) { return HebrewFromDayNumber(dayNumber).year; }

// Month 13 exists in leap years alone: it does in 5784, not in 5785.
bool HebrewMonthExists(int32_t month, int32_t hebrewYear) {
  return month >= 1 && month <= HebrewMonthsInYear(hebrewYear);
}

// Elul is tested first, as the year's last month is numbered 6. After month 12 comes 1 in a common
// year, but 13 and then 1 in a leap year.
int32_t NextHebrewMonth(int32_t month, int32_t hebrewYear) {
  if (month == 6) return kTishri;
  if (month == kAdar && !IsHebrewLeapYear(hebrewYear)) return 1;
  return month == HebrewMonthsInYear(hebrewYear) ? 1 : month + 1;
}

std::vector<int32_t> CycleMonths(int32_t hebrewYear) {
  std::vector<int32_t> months;
  int32_t month = kTishri;
  do {
    months.push_back(month);
    month = NextHebrewMonth(month, hebrewYear);
  } while (month != kTishri);
  return months;
}

// The day number is worked out once, for 1 Tishri, and then counted up, which holds only while the
// months come in calendar order without a gap. The schedule has a row of kScheduleDays entries a
// month, Nisan's first, so 1 Tishri reads entry 6 * kScheduleDays.
std::vector<CycleDay> CycleDays(int32_t hebrewYear) {
  std::vector<CycleDay> days;
  int32_t dayNumber = DayNumberFromHebrew(kTishri, 1, hebrewYear);
  for (int32_t month : CycleMonths(hebrewYear))
    for (int32_t day = 1, length = HebrewMonthLength(month, hebrewYear); day <= length; ++day)
      days.push_back(CycleDay{dayNumber++, HebrewDate{month, day, hebrewYear},
                              kDailySchedule[(month - 1) * kScheduleDays + day - 1]});
  return days;
}

}  // namespace dovrel
