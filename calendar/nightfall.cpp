// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/nightfall.h"

#include "calendar/hebrew_calendar.h"
#include "calendar/sun_times.h"

namespace dovrel {

namespace {

constexpr int32_t kMinutesPerDay = 24 * 60;

int32_t FloorDiv(int32_t a, int32_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

double Degrees(int32_t units) { return static_cast<double>(units) / kDegreeUnits; }

// The minute of a day at which it turns: the place's sunset, or the fixed hour.
int32_t TurnOf(int32_t dayNumber, const DayStart& start) {
  if (start.usePlace)
    if (std::optional<int32_t> sunset = PlaceSunset(dayNumber, start)) return *sunset;
  return start.hour * 60;
}

}  // namespace

std::optional<int32_t> PlaceSunset(int32_t dayNumber, const DayStart& start) {
  std::optional<int32_t> utc =
      UtcSunset(GregorianFromDayNumber(dayNumber), Degrees(start.latitude), Degrees(start.longitude));
  if (!utc) return std::nullopt;
  return *utc + start.timeZone;
}

LessonDay LessonDayAt(const LocalClock& clock, const DayStart& start) {
  int32_t day = DayNumberFromGregorian(GregorianDate{clock.date.month, clock.date.day, clock.date.year});
  if (start.nightfall != 1) return LessonDay{day, false};
  int32_t minute = clock.minute;
  if (start.usePlace) {
    // The place's own date and time: the clock's moment in the place's zone.
    int32_t placeMinute = minute - clock.utcOffset + start.timeZone;
    day += FloorDiv(placeMinute, kMinutesPerDay);
    minute = placeMinute - FloorDiv(placeMinute, kMinutesPerDay) * kMinutesPerDay;
  }
  bool turned = minute >= TurnOf(day, start);
  return LessonDay{day + turned, turned};
}

LessonDay TodaysLessonDay(const DayStart& start) { return LessonDayAt(ReadLocalClock(), start); }

}  // namespace dovrel
