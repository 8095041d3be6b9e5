// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace dovrel {

// Day numbers count days from 1 January of year 1 of the proleptic Gregorian
// calendar (day 1). Nothing here validates its input.

struct GregorianDate {
  int32_t month;  // 1..12
  int32_t day;    // 1..31
  int32_t year;   // 1 and later
};

// Hebrew months: Nisan 1 .. Adar 12 (Adar I in a leap year), Adar II 13.
// The year starts at Tishri, month 7.
struct HebrewDate {
  int32_t month;
  int32_t day;
  int32_t year;
};

constexpr int32_t kTishri = 7;
constexpr int32_t kCheshvan = 8;
constexpr int32_t kKislev = 9;
constexpr int32_t kAdar = 12;
constexpr int32_t kAdarII = 13;

GregorianDate ReadTodayGregorian();
bool IsGregorianLeapYear(int32_t year);
int32_t GregorianMonthLength(int32_t month, int32_t year);
int32_t GregorianDayOfYear(int32_t month, int32_t day, int32_t year);
int32_t DayNumberFromGregorian(GregorianDate date);
GregorianDate GregorianFromDayNumber(int32_t dayNumber);

bool IsHebrewLeapYear(int32_t year);
int32_t HebrewMonthsInYear(int32_t year);
// Days elapsed up to 1 Tishri of the year, in the calendar's own reckoning.
int32_t NewYearCount(int32_t year);
int32_t HebrewYearLength(int32_t year);
bool HasLongCheshvan(int32_t year);
bool HasShortKislev(int32_t year);
int32_t HebrewMonthLength(int32_t month, int32_t year);
int32_t DayNumberFromHebrew(int32_t month, int32_t day, int32_t year);
HebrewDate HebrewFromDayNumber(int32_t dayNumber);

}  // namespace dovrel
