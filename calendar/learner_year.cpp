// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/learner_year.h"

namespace dovrel {

// The members are initialised in the order the class declares them: days_ is built from year_, so
// year_ must stay declared before it.
LearnerYear::LearnerYear(const StudiedYear& studied, int32_t today)
    : year_(CycleYearOf(today)), today_(today), days_(CycleDays(year_)) {
  // The record counts lessons from 0, the arrays here from 1 with entry 0 unused. For another
  // year's record the zeros stay, meaning not studied.
  if (studied.hebrewYear == year_)
    for (uint16_t n = 1; n <= kCycleLessons; ++n) studiedOn_[n] = studied.studiedOn[n - 1];
  // The days come in ascending order, so the first one met for a lesson stays in firstDay_ and the
  // latest overwrites lastDay_.
  for (const CycleDay& day : days_) {
    if (day.lesson < 1 || day.lesson > kCycleLessons) continue;
    if (!firstDay_[day.lesson]) firstDay_[day.lesson] = day.dayNumber;
    lastDay_[day.lesson] = day.dayNumber;
  }
}

bool LearnerYear::IsStudied(uint16_t lesson) const {
  return lesson >= 1 && lesson <= kCycleLessons && studiedOn_[lesson] != 0;
}

int32_t LearnerYear::StudiedOn(uint16_t lesson) const { return IsStudied(lesson) ? studiedOn_[lesson] : 0; }

// A lesson with no day this year keeps firstDay_ at 0 and never counts as come.
bool LearnerYear::HasCome(uint16_t lesson) const {
  return lesson >= 1 && lesson <= kCycleLessons && firstDay_[lesson] && firstDay_[lesson] <= today_;
}

// The last day must be before today: a lesson that still runs today can be studied in time.
bool LearnerYear::IsMissed(uint16_t lesson) const {
  return HasCome(lesson) && !IsStudied(lesson) && lastDay_[lesson] < today_;
}

// Studied is tested first, so a lesson learnt ahead shows as studied on its future days too.
DayState LearnerYear::StateOf(const CycleDay& day) const {
  if (IsStudied(day.lesson)) return kDayStudied;
  if (day.dayNumber > today_) return kDayFuture;
  return IsMissed(day.lesson) ? kDayMissed : kDayDue;
}

int LearnerYear::CatchUpCount() const {
  int count = 0;
  for (uint16_t n = 1; n <= kCycleLessons; ++n) count += IsMissed(n);
  return count;
}

std::optional<uint16_t> LearnerYear::OldestToCatchUp() const {
  std::optional<uint16_t> oldest;
  for (uint16_t n = 1; n <= kCycleLessons; ++n)
    if (IsMissed(n) && (!oldest || firstDay_[n] < firstDay_[*oldest])) oldest = n;
  return oldest;
}

// The last step comes back to the lesson itself, so it is returned when it alone is open. From 245
// the first step gives 245 % 245 + 1 = 1.
std::optional<uint16_t> LearnerYear::NextUnstudied(uint16_t lesson) const {
  for (int step = 1; step <= kCycleLessons; ++step) {
    auto n = static_cast<uint16_t>((lesson + step - 1) % kCycleLessons + 1);
    if (HasCome(n) && !IsStudied(n)) return n;
  }
  return std::nullopt;
}

int LearnerYear::DueSoFar() const {
  int count = 0;
  for (uint16_t n = 1; n <= kCycleLessons; ++n) count += HasCome(n);
  return count;
}

// Lessons studied ahead of their first day are left out, so this cannot exceed DueSoFar.
int LearnerYear::StudiedOfDue() const {
  int count = 0;
  for (uint16_t n = 1; n <= kCycleLessons; ++n) count += HasCome(n) && IsStudied(n);
  return count;
}

// Walks back from the year's end past the future days and those still due, then counts studied
// days up to the first that is not. Days are counted, not lessons: one lesson over two days adds
// 2. The count stops at 1 Tishri.
int LearnerYear::Streak() const {
  auto day = days_.rbegin();
  while (day != days_.rend() && day->dayNumber > today_) ++day;
  while (day != days_.rend() && StateOf(*day) == kDayDue) ++day;
  int streak = 0;
  for (; day != days_.rend() && StateOf(*day) == kDayStudied; ++day) ++streak;
  return streak;
}

}  // namespace dovrel
