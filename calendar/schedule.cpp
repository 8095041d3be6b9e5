// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/schedule.h"

#include "calendar/hebrew_calendar.h"
#include "calendar/nightfall.h"
#include "state/app_state.h"

namespace dovrel {

namespace {

// Days first..last of a month: one lesson for all of them when lessonFirst ==
// lessonLast, else one a day rising from lessonFirst to lessonLast.
struct DayRange {
  uint8_t first, last;
  uint16_t lessonFirst, lessonLast;
};

// One Hebrew month's days, cut into at most 16 ranges. A row that lists fewer leaves the others
// zeroed, and a first of 0, which is no day of a month, marks the end of the row.
struct MonthRow {
  // Picks the month's place in the built table, so the rows may stand in any order; kRows begins
  // with month 7.
  int month;
  DayRange ranges[16];
};

// Each row covers days 1..30, also where a month never has a 30th day.
constexpr MonthRow kRows[kScheduleMonths] = {
    {7, {{1, 3, 1, 1}, {4, 6, 2, 2}, {7, 9, 3, 5}, {10, 13, 6, 6}, {14, 14, 7, 7}, {15, 17, 8, 8},
         {18, 18, 9, 9}, {19, 20, 10, 10}, {21, 21, 11, 11}, {22, 24, 12, 12}, {25, 27, 13, 13}, {28, 30, 14, 16}}},
    {8, {{1, 1, 17, 17}, {2, 4, 18, 18}, {5, 8, 19, 22}, {9, 11, 23, 23}, {12, 15, 24, 27}, {16, 18, 28, 28},
         {19, 22, 29, 32}, {23, 25, 33, 33}, {26, 30, 34, 38}}},
    {9, {{1, 3, 38, 38}, {4, 7, 39, 42}, {8, 10, 43, 43}, {11, 14, 44, 47}, {15, 17, 48, 48}, {18, 21, 49, 52},
         {22, 24, 53, 53}, {25, 28, 54, 57}, {29, 30, 58, 58}}},
    {10, {{1, 5, 58, 62}, {6, 8, 63, 63}, {9, 12, 64, 67}, {13, 15, 68, 68}, {16, 19, 69, 72}, {20, 22, 73, 73},
          {23, 26, 74, 77}, {27, 29, 78, 78}, {30, 30, 79, 79}}},
    {11, {{1, 4, 79, 82}, {5, 7, 83, 83}, {8, 11, 84, 87}, {12, 14, 88, 88}, {15, 18, 89, 92}, {19, 21, 93, 93},
          {22, 25, 94, 97}, {26, 28, 98, 98}, {29, 30, 99, 100}}},
    {12, {{1, 2, 101, 102}, {3, 5, 103, 103}, {6, 9, 104, 107}, {10, 12, 108, 108}, {13, 16, 109, 112},
          {17, 19, 113, 113}, {20, 23, 114, 117}, {24, 26, 118, 118}, {27, 30, 119, 122}}},
    {13, {{1, 30, 122, 122}}},
    {1, {{1, 1, 122, 122}, {2, 4, 123, 123}, {5, 8, 124, 127}, {9, 11, 128, 128}, {12, 14, 129, 131},
         {15, 18, 132, 132}, {19, 20, 133, 134}, {21, 25, 135, 135}, {26, 30, 136, 140}}},
    {2, {{1, 2, 140, 140}, {3, 6, 141, 144}, {7, 9, 145, 145}, {10, 13, 146, 149}, {14, 16, 150, 150},
         {17, 20, 151, 154}, {21, 23, 155, 155}, {24, 27, 156, 159}, {28, 30, 160, 160}}},
    {3, {{1, 5, 160, 164}, {6, 8, 165, 165}, {9, 12, 166, 169}, {13, 15, 170, 170}, {16, 19, 171, 174},
         {20, 22, 175, 175}, {23, 26, 176, 179}, {27, 29, 180, 180}, {30, 30, 181, 181}}},
    {4, {{1, 3, 182, 184}, {4, 6, 185, 185}, {7, 10, 186, 189}, {11, 13, 190, 190}, {14, 17, 191, 194},
         {18, 20, 195, 195}, {21, 24, 196, 199}, {25, 27, 200, 200}, {28, 30, 201, 203}}},
    {5, {{1, 2, 203, 204}, {3, 5, 205, 205}, {6, 9, 206, 209}, {10, 12, 210, 210}, {13, 16, 211, 214},
         {17, 19, 215, 215}, {20, 23, 216, 219}, {24, 26, 220, 220}, {27, 30, 221, 224}}},
    {6, {{1, 3, 225, 225}, {4, 7, 226, 229}, {8, 10, 230, 230}, {11, 14, 231, 234}, {15, 17, 235, 235},
         {18, 21, 236, 239}, {22, 24, 240, 240}, {25, 29, 241, 245}, {30, 30, 1, 1}}},
};

// Every row covers 1..30 without gaps, and a rising range has one lesson a day.
constexpr bool RowsAreWellFormed() {
  for (const MonthRow& row : kRows) {
    // The day the next range has to begin on, so both a gap and an overlap fail the check.
    int next = 1;
    for (const DayRange& r : row.ranges) {
      if (r.first == 0) break;
      if (r.first != next || r.last < r.first) return false;
      // For {7, 9, 3, 5} both differences are 2, so days 7, 8 and 9 get lessons 3, 4 and 5.
      if (r.lessonFirst != r.lessonLast && r.lessonLast - r.lessonFirst != r.last - r.first) return false;
      next = r.last + 1;
    }
    if (next != kScheduleDays + 1) return false;
  }
  return true;
}
static_assert(RowsAreWellFormed());

struct ScheduleTable {
  uint16_t entries[kScheduleMonths * kScheduleDays];
};

constexpr ScheduleTable BuildSchedule() {
  ScheduleTable table{};
  // Day 8 of month 7 falls in {7, 9, 3, 5}: entry (7 - 1) * 30 + 8 - 1 = 187 gets lesson 3 + (8 -
  // 7) = 4. Slots whose first is 0 write nothing.
  for (const MonthRow& row : kRows)
    for (const DayRange& r : row.ranges)
      for (int day = r.first; r.first != 0 && day <= r.last; ++day)
        table.entries[(row.month - 1) * kScheduleDays + day - 1] =
            r.lessonFirst == r.lessonLast ? r.lessonFirst : r.lessonFirst + (day - r.first);
  return table;
}
constexpr ScheduleTable kBuiltSchedule = BuildSchedule();

constexpr int32_t kLastDayNumber = 3652059;  // 9999-12-31

}  // namespace

// Refers to the array inside kBuiltSchedule, so nothing is copied and the table is ready before
// any start-up code runs.
const uint16_t (&kDailySchedule)[kScheduleMonths * kScheduleDays] = kBuiltSchedule.entries;

uint16_t ScheduledLesson(int32_t dayNumber) {
  if (dayNumber < 1 || dayNumber > kLastDayNumber) return 0;
  HebrewDate date = HebrewFromDayNumber(dayNumber);
  // The table has no entry beyond 13 months of 30 days, so the date is checked before it becomes
  // an index.
  if (date.month < 1 || date.month > kScheduleMonths || date.day < 1 || date.day > kScheduleDays) return 0;
  return kDailySchedule[(date.month - 1) * kScheduleDays + date.day - 1];
}

void ChooseLesson(AppState& app, uint16_t explicitLesson, int force) {
  if (explicitLesson != 0) {
    // Set even when the lesson is already current, so that a later call with 0 and no force keeps
    // it.
    app.flags |= kFlagChosenByHand;
    // Picking the current lesson again keeps the place reached in it; lastPosition belongs to
    // currentLesson and starts over with another.
    if (app.currentLesson != explicitLesson) {
      app.currentLesson = explicitLesson;
      app.lastPosition = 0;
    }
    return;
  }
  // A stored lesson outside the cycle (a damaged or hand-edited store) is not
  // kept: it could never be shown, so the day's lesson takes its place.
  bool keptLessonExists = app.currentLesson >= 1 && app.currentLesson <= kLessonCount;
  if ((app.flags & kFlagChosenByHand) && !force && keptLessonExists) return;
  uint16_t lesson = ScheduledLesson(TodaysLessonDay(app.dayStart).dayNumber);
  // When the day's lesson is already current its position survives, so a second call on the same
  // day does not lose the place.
  if (lesson != app.currentLesson) {
    app.lastPosition = 0;
    app.currentLesson = lesson;
  }
  // Comes after the comparison, which used the schedule's own number: a day without a lesson gives
  // 0, and lesson 1 stands in for it so that currentLesson stays within the cycle.
  if (lesson == 0 || lesson > kLessonCount) app.currentLesson = 1;
  // From here the lesson follows the day again: the next call with 0 looks it up afresh.
  app.flags &= ~kFlagChosenByHand;
}

}  // namespace dovrel
