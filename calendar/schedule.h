// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace dovrel {

struct AppState;

constexpr int kScheduleMonths = 13;
constexpr int kScheduleDays = 30;

// Lesson of each Hebrew (month, day) at (month - 1) * 30 + (day - 1), the same
// for every year.
extern const uint16_t (&kDailySchedule)[kScheduleMonths * kScheduleDays];

// The lesson of a day, 0 for a day number outside 0001-01-01..9999-12-31.
uint16_t ScheduledLesson(int32_t dayNumber);

// Makes explicitLesson current (0: today's lesson, the day begun at
// nightfall where the learner asked for it, unless one was picked by
// hand and force is 0), keeping app's current lesson, last position and
// chosen-by-hand bit consistent.
void ChooseLesson(AppState& app, uint16_t explicitLesson, int force);

}  // namespace dovrel
