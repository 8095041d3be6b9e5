// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "index/index_data.h"

namespace dovrel {

// Which lessons an export takes: the lesson on screen, its week, its month,
// or lessons typed by hand.

struct LessonRange {
  uint16_t first;
  uint16_t last;
  bool operator==(const LessonRange&) const = default;
};

enum class RangeChoice { kThisLesson, kThisWeek, kThisMonth, kTyped };

// The lessons read in the week (Sunday to Saturday) of the first day the
// lesson is read in the Hebrew year of `today` (a day number), within that
// year; the lesson alone when that year never reads it.
LessonRange WeekOfLesson(uint16_t lesson, int32_t today);

// The lessons of the table of contents' month that holds the lesson; the
// lesson alone when no month does.
LessonRange MonthOfLesson(const IndexData& index, uint16_t lesson);

// Lessons from and to as typed: 1 <= from <= to <= 245.
bool IsLessonRange(int from, int to);

// The lessons a choice takes for the lesson on screen; `typed` for kTyped.
LessonRange ChosenLessons(RangeChoice choice, uint16_t lesson, int32_t today, const IndexData& index,
                          LessonRange typed);

}  // namespace dovrel
