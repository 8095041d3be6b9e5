// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace dovrel {

// The Hebrew days on which each lesson of the cycle is read, from the daily
// schedule, and how the sample cycle names them.

// The months in the order of the cycle, Tishri first (numbering: Nisan 1 ...
// Adar II 13).
constexpr int kCycleMonths[] = {7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};

struct DayRange {
  int month;
  int firstDay;
  int lastDay;
};

// The runs of days that read `lesson`, in cycle order. Days a month never
// has (30 Elul, 30 Tevet ...) are left out unless they are all there is.
std::vector<DayRange> LessonDayRanges(int lesson);

// The most days `month` has in any year: 30 or 29.
int LongestMonthLength(int month);

// 1..999 in Hebrew letters with geresh or gershayim (written ' and "):
// 15 is ט"ו, 132 is קל"ב, 1 is א'.
std::string HebrewNumeral(int n);

// "חֹדֶשׁ תִּשְׁרֵי" and "בְּתִשְׁרֵי" for a month number.
std::string HebrewMonthName(int month);
std::string InHebrewMonth(int month);
const char* LatinMonthName(int month);

// The days of a lesson for its second heading: "ט"ו-י"ח בְּנִיסָן", runs in
// several months joined by commas.
std::string HebrewDaysText(int lesson);
// The same in Latin letters and digits: "Nisan 15-18".
std::string LatinDaysText(int lesson);

}  // namespace dovrel
