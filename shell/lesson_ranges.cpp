// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/lesson_ranges.h"

#include <algorithm>

#include "calendar/hebrew_calendar.h"
#include "calendar/schedule.h"
#include "state/app_state.h"

namespace dovrel {

namespace {

// Works out the first and last lesson of the range a user chose. ChosenLessons picks the way: the
// week walks the days of the Hebrew year, the month walks the index records, and a typed range is
// passed on as it came. Both walks start from {0, 0}, which stands for an empty range, and fall
// back to the lesson alone.
constexpr int kWeekDays = 7;
constexpr uint8_t kMonthLevel = 1;

// Day numbers count from Monday, 1 January of year 1: day 7 is a Sunday.
int32_t SundayOnOrBefore(int32_t day) { return day - day % kWeekDays; }

// Widens range to take lesson in.
void Take(LessonRange& range, uint16_t lesson) {
  // Lesson 0 means no lesson and must not count: as a minimum it would pull first down to the mark
  // of an empty range.
  if (!lesson) return;
  if (!range.first) range = LessonRange{lesson, lesson};
  range.first = std::min(range.first, lesson);
  range.last = std::max(range.last, lesson);
}

}  // namespace

LessonRange WeekOfLesson(uint16_t lesson, int32_t today) {
  int32_t year = HebrewFromDayNumber(today).year;
  int32_t newYear = DayNumberFromHebrew(kTishri, 1, year);
  int32_t yearEnd = newYear + HebrewYearLength(year);
  for (int32_t day = newYear; day < yearEnd; ++day) {
    // The first day that reads the lesson decides, even if it is read again later in the year.
    if (ScheduledLesson(day) != lesson) continue;
    LessonRange week{0, 0};
    int32_t sunday = SundayOnOrBefore(day);
    // The week is cut at both ends of the year: when 1 Tishri is a Tuesday, its first week starts
    // two days after sunday.
    for (int32_t d = std::max(sunday, newYear); d < std::min(sunday + kWeekDays, yearEnd); ++d)
      Take(week, ScheduledLesson(d));
    return week;
  }
  return LessonRange{lesson, lesson};
}

LessonRange MonthOfLesson(const IndexData& index, uint16_t lesson) {
  LessonRange month{0, 0};
  bool holds = false;
  for (uint32_t at = 0, length; (length = IndexRecordLength(index.bytes, at)) != 0; at += length) {
    const uint8_t* record = index.bytes.data() + at;
    uint16_t key = IndexKeyAt(record);
    // A new month heading closes the month before it, which is the answer if it held the lesson;
    // otherwise gathering starts again.
    if ((key & kIndexBranchBit) && record[3] == kMonthLevel) {
      if (holds) return month;
      month = LessonRange{0, 0};
    } else if (key & kIndexLessonBit) {
      uint16_t entry = key & kIndexEntryMask;
      Take(month, entry);
      holds = holds || entry == lesson;
    }
  }
  // No heading follows the last month, so it is answered here.
  return holds ? month : LessonRange{lesson, lesson};
}

// The ends are int so that a typed 65537 is refused here, before narrowing could turn it into 1.
bool IsLessonRange(int from, int to) { return from >= 1 && from <= to && to <= kLessonCount; }

LessonRange ChosenLessons(RangeChoice choice, uint16_t lesson, int32_t today, const IndexData& index,
                          LessonRange typed) {
  switch (choice) {
    case RangeChoice::kThisWeek: return WeekOfLesson(lesson, today);
    case RangeChoice::kThisMonth: return MonthOfLesson(index, lesson);
    case RangeChoice::kTyped: return typed;
    case RangeChoice::kThisLesson: break;
  }
  return LessonRange{lesson, lesson};
}

}  // namespace dovrel
