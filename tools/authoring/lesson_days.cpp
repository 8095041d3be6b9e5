// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/lesson_days.h"

#include "calendar/schedule.h"

namespace dovrel {

namespace {

// The most days each month has in any year.
constexpr int kLongestMonth[] = {0, 30, 29, 30, 29, 30, 29, 30, 30, 30, 29, 30, 30, 29};

// Indexed directly by month number, 1 to 13, as are the two tables below; index 0 belongs to no
// month. The accessors do no range check, so callers must pass a valid month.
const char* const kMonthNames[] = {"",          "נִיסָן",   "אִיָּר", "סִיוָן", "תַּמּוּז", "אָב", "אֱלוּל",
                                   "תִּשְׁרֵי", "חֶשְׁוָן", "כִּסְלֵו", "טֵבֵת", "שְׁבָט", "אֲדָר", "אֲדָר ב'"};
// "in" joined to each name, with the vowel the name's first letter asks for.
const char* const kInMonth[] = {"",           "בְּנִיסָן",   "בְּאִיָּר", "בְּסִיוָן", "בְּתַמּוּז", "בְּאָב", "בֶּאֱלוּל",
                                "בְּתִשְׁרֵי", "בְּחֶשְׁוָן", "בְּכִסְלֵו", "בְּטֵבֵת",  "בִּשְׁבָט", "בַּאֲדָר", "בַּאֲדָר ב'"};
const char* const kLatinNames[] = {"",       "Nisan",    "Iyar",   "Sivan", "Tammuz", "Av",   "Elul",
                                   "Tishri", "Cheshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar II"};

// The three numeral tables are indexed by the decimal digit of their place.
const char* const kOnes[] = {"", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"};
const char* const kTens[] = {"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
// There is no single letter past 400 here, so larger hundreds are built up from smaller ones: 500
// is 400 + 100 and 900 is 400 + 400 + 100.
const char* const kHundreds[] = {"", "ק", "ר", "ש", "ת", "תק", "תר", "תש", "תת", "תתק"};

// Walks the months in cycle order, not by number, so the ranges come out with Tishri first. With
// onlyRealDays the walk stops at the longest length of each month; without it, every day slot of
// the schedule counts.
std::vector<DayRange> RangesOf(int lesson, bool onlyRealDays) {
  std::vector<DayRange> ranges;
  for (int month : kCycleMonths) {
    int last = onlyRealDays ? kLongestMonth[month] : kScheduleDays;
    for (int day = 1; day <= last; ++day) {
      // The schedule is laid out by month number from Nisan, kScheduleDays slots to a month, so 1
      // Tishri (month 7) is at 6 * kScheduleDays.
      if (kDailySchedule[(month - 1) * kScheduleDays + day - 1] != lesson) continue;
      // A run grows only by the next day of the same month. Days 15 to 18 become one range, while
      // a lesson read on the last day of one month and the first of the next gives two.
      if (!ranges.empty() && ranges.back().month == month && ranges.back().lastDay == day - 1) {
        ranges.back().lastDay = day;
      } else {
        ranges.push_back({month, day, day});
      }
    }
  }
  return ranges;
}

// Appends the geresh to one letter, or the gershayim before the last letter.
std::string Punctuated(const std::string& letters) {
  // Needs at least one letter, or the subtraction would wrap. One letter gives 0; the three
  // letters of 132 take 6 bytes, so the mark goes in at byte 4.
  size_t lastLetter = letters.size() - 2;  // every letter is two bytes in UTF-8
  if (lastLetter == 0) return letters + "'";
  return letters.substr(0, lastLetter) + "\"" + letters.substr(lastLetter);
}

}  // namespace

std::vector<DayRange> LessonDayRanges(int lesson) {
  std::vector<DayRange> ranges = RangesOf(lesson, true);
  // The second pass is for a lesson scheduled only on days that do not occur, such as 30 Elul,
  // which would otherwise have no days to show.
  return ranges.empty() ? RangesOf(lesson, false) : ranges;
}

int LongestMonthLength(int month) { return kLongestMonth[month]; }

std::string HebrewNumeral(int n) {
  // The tables cover three digits, so anything outside 1 to 999 gives an empty string.
  if (n <= 0 || n > 999) return "";
  std::string letters = kHundreds[n / 100];
  // The special case looks at the last two digits only, so 115 is 100 followed by 9 + 6.
  int rest = n % 100;
  // 15 and 16 are written 9 + 6 and 9 + 7.
  if (rest == 15 || rest == 16) letters += std::string(kOnes[9]) + kOnes[rest - 9];
  else letters += std::string(kTens[rest / 10]) + kOnes[rest % 10];
  return Punctuated(letters);
}

std::string HebrewMonthName(int month) { return std::string("חֹדֶשׁ ") + kMonthNames[month]; }
std::string InHebrewMonth(int month) { return kInMonth[month]; }
const char* LatinMonthName(int month) { return kLatinNames[month]; }

std::string HebrewDaysText(int lesson) {
  std::string text;
  for (const DayRange& r : LessonDayRanges(lesson)) {
    if (!text.empty()) text += ", ";
    text += HebrewNumeral(r.firstDay);
    // A one-day run prints as a single number, without a dash.
    if (r.lastDay != r.firstDay) text += "-" + HebrewNumeral(r.lastDay);
    text += " " + InHebrewMonth(r.month);
  }
  return text;
}

std::string LatinDaysText(int lesson) {
  std::string text;
  for (const DayRange& r : LessonDayRanges(lesson)) {
    if (!text.empty()) text += ", ";
    // The month comes before the days here, the reverse of the Hebrew form.
    text += std::string(LatinMonthName(r.month)) + " " + std::to_string(r.firstDay);
    if (r.lastDay != r.firstDay) text += "-" + std::to_string(r.lastDay);
  }
  return text;
}

}  // namespace dovrel
