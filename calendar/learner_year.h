// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/cycle_year.h"
#include "state/learner_state.h"

namespace dovrel {

// How a day of the year stands for the learner on a given today.
enum DayState : int {
  kDayStudied = 0,  // its lesson was studied
  kDayMissed = 1,   // every day of its lesson has passed, and it was not studied
  kDayDue = 2,      // its lesson is today's, not studied yet (today, or an earlier day of the same lesson)
  kDayFuture = 3,
};

// The year of the cycle that holds `today`, with what was studied in it.
class LearnerYear {
 public:
  // A record of another year counts as nothing studied.
  LearnerYear(const StudiedYear& studied, int32_t today);

  int32_t Year() const { return year_; }
  int32_t Today() const { return today_; }
  const std::vector<CycleDay>& Days() const { return days_; }
  DayState StateOf(const CycleDay& day) const;
  bool IsStudied(uint16_t lesson) const;
  // The day number a lesson was studied on, 0 for none.
  int32_t StudiedOn(uint16_t lesson) const;
  bool IsMissed(uint16_t lesson) const;

  // Lessons whose days have all passed unstudied, and the oldest of them.
  int CatchUpCount() const;
  std::optional<uint16_t> OldestToCatchUp() const;
  // The first lesson after `lesson` (245 wraps to 1) that is missed or due
  // and not studied.
  std::optional<uint16_t> NextUnstudied(uint16_t lesson) const;
  // Lessons whose first day has come, and how many of them were studied.
  int DueSoFar() const;
  int StudiedOfDue() const;
  // Days kept in a row up to today; today's lesson, while still due, does not break it.
  int Streak() const;

 private:
  bool HasCome(uint16_t lesson) const;

  int32_t year_;
  int32_t today_;
  std::vector<CycleDay> days_;
  std::array<int32_t, kCycleLessons + 1> studiedOn_{};
  std::array<int32_t, kCycleLessons + 1> firstDay_{};
  std::array<int32_t, kCycleLessons + 1> lastDay_{};
};

}  // namespace dovrel
