// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "platform/local_date.h"
#include "state/app_state.h"

namespace dovrel {

// The ranges a day's start keeps to, and what it takes before one is chosen.
constexpr int32_t kDegreeUnits = 10000;  // DayStart's latitude and longitude per degree
constexpr int32_t kLatitudeLimit = 90 * kDegreeUnits;
constexpr int32_t kLongitudeLimit = 180 * kDegreeUnits;
constexpr int32_t kEarliestTimeZone = -12 * 60;
constexpr int32_t kLatestTimeZone = 14 * 60;
constexpr int32_t kEarliestNightfallHour = 12;
constexpr int32_t kLatestNightfallHour = 23;
// Before the learner chose: off, the fixed hour, and Jerusalem offered as the place.
constexpr DayStart kFirstDayStart{kComfortNotStored, 0, 317683, 352137, 120, 18};

// The day whose lesson is today's: its day number, and whether nightfall
// made it the day after the date.
struct LessonDay {
  int32_t dayNumber;
  bool fromNightfall;
};

// Today at `clock`: the clock's date, or, once the day has begun at
// nightfall, the next. With a place, the date is the place's, in its own
// time zone, and it turns at that date's sunset there; where the sun does
// not set that day, and without a place, at the fixed hour.
LessonDay LessonDayAt(const LocalClock& clock, const DayStart& start);
// The same at the clock's moment now.
LessonDay TodaysLessonDay(const DayStart& start);

// Sunset at the place on a civil date, in minutes after midnight of its time
// zone; none where the sun does not set that day.
std::optional<int32_t> PlaceSunset(int32_t dayNumber, const DayStart& start);

}  // namespace dovrel
