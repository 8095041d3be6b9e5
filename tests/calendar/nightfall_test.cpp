// SPDX-License-Identifier: GPL-3.0-or-later
// Today at nightfall, against libhdate's own sunset for a few places and dates.
#include <gtest/gtest.h>

#include <hdate.h>

#include <cmath>

#include "calendar/hebrew_calendar.h"
#include "calendar/nightfall.h"

namespace dovrel {

namespace {

constexpr int32_t kMinutesPerDay = 24 * 60;

struct Place {
  const char* name;
  double latitude, longitude;
  int32_t timeZone;  // standard time, minutes east of UTC
};

constexpr Place kJerusalem{"Jerusalem", 31.7683, 35.2137, 120};
constexpr Place kNewYork{"New York", 40.7128, -74.0060, -300};
constexpr Place kSydney{"Sydney", -33.8688, 151.2093, 600};
constexpr Place kHonolulu{"Honolulu", 21.3069, -157.8583, -600};
constexpr Place kTromso{"Tromso", 69.6492, 18.9553, 60};

DayStart AtSunset(const Place& place) {
  return DayStart{1, 1, static_cast<int32_t>(std::lround(place.latitude * kDegreeUnits)),
                  static_cast<int32_t>(std::lround(place.longitude * kDegreeUnits)), place.timeZone, 18};
}

int32_t Day(int32_t year, int32_t month, int32_t day) { return DayNumberFromGregorian({month, day, year}); }

// The oracle: the library's sunset on that date there, minutes from its 00:00 UTC.
int32_t LibrarySunset(int32_t dayNumber, const Place& place) {
  GregorianDate date = GregorianFromDayNumber(dayNumber);
  int sunrise = 0, sunset = 0;
  hdate_get_utc_sun_time(date.day, date.month, date.year, place.latitude, place.longitude, &sunrise, &sunset);
  return sunset;
}

// What a clock `utcOffset` east of UTC reads at `minutes` after 00:00 UTC of a day.
LocalClock ClockAt(int32_t dayNumber, int32_t minutes, int32_t utcOffset) {
  int32_t local = minutes + utcOffset;
  int32_t days = local >= 0 ? local / kMinutesPerDay : -((kMinutesPerDay - 1 - local) / kMinutesPerDay);
  GregorianDate date = GregorianFromDayNumber(dayNumber + days);
  return LocalClock{{static_cast<uint16_t>(date.year), static_cast<uint16_t>(date.month),
                     static_cast<uint16_t>(date.day)},
                    local - days * kMinutesPerDay, utcOffset};
}

void ExpectDay(const LocalClock& clock, const DayStart& start, int32_t day, bool fromNightfall) {
  LessonDay today = LessonDayAt(clock, start);
  EXPECT_EQ(today.dayNumber, day) << clock.date.year << "-" << clock.date.month << "-" << clock.date.day << " "
                                  << clock.minute;
  EXPECT_EQ(today.fromNightfall, fromNightfall);
}

// A minute before the place's sunset the day is its date; at sunset the next;
// after the place's midnight, that next day again without nightfall. The
// clock may run in the place's standard time, its summer time, or at UTC
// (a machine set to another zone than the learner's place).
TEST(Nightfall, TodayTurnsAtTheLibrarysSunsetAtThePlace) {
  const struct {
    const Place& place;
    int32_t day;
    int32_t clockOffset;
  } cases[] = {
      {kJerusalem, Day(2026, 12, 18), 120},  // winter, the place's own clock
      {kJerusalem, Day(2025, 6, 21), 180},   // summer time
      {kJerusalem, Day(2025, 6, 21), 0},     // a clock at UTC
      {kNewYork, Day(2024, 1, 15), -300},
      {kNewYork, Day(2024, 7, 4), -240},
      {kSydney, Day(2024, 12, 21), 660},     // summer in the south; sunrise before 00:00 UTC
      {kHonolulu, Day(2024, 6, 21), -600},   // sunset after 00:00 UTC of the next day
      {kHonolulu, Day(2024, 6, 21), 0},      // ... on a UTC clock already the next date
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place.name);
    SCOPED_TRACE(c.clockOffset);
    DayStart start = AtSunset(c.place);
    int32_t sunset = LibrarySunset(c.day, c.place);
    ExpectDay(ClockAt(c.day, sunset - 1, c.clockOffset), start, c.day, false);
    ExpectDay(ClockAt(c.day, sunset, c.clockOffset), start, c.day + 1, true);
    int32_t nextMidnight = kMinutesPerDay - c.place.timeZone;
    ExpectDay(ClockAt(c.day, nextMidnight + 1, c.clockOffset), start, c.day + 1, false);
    EXPECT_EQ(PlaceSunset(c.day, start), sunset + c.place.timeZone);
  }
}

// Without a place, and where the sun does not set that day, the fixed
// hour turns the day; off (or never chosen) it is the clock's date.
TEST(Nightfall, WithoutASunsetTheFixedHourAndOffTheClocksDate) {
  const int32_t june = Day(2025, 6, 21), december = Day(2025, 12, 21);
  DayStart noPlace{1, 0, 0, 0, 0, 20};
  DayStart polar = AtSunset(kTromso);  // midnight sun in June, polar night in December
  DayStart off = AtSunset(kJerusalem);
  off.nightfall = 0;
  DayStart neverChosen = off;
  neverChosen.nightfall = -1;
  const struct {
    const char* name;
    const DayStart& start;
    int32_t day;
    int32_t minute;     // on a clock in the place's own zone
    int32_t clockZone;
    int32_t expect;
  } cases[] = {
      {"no place, before the hour", noPlace, june, 20 * 60 - 1, 180, june},
      {"no place, at the hour, whatever the zone", noPlace, june, 20 * 60, 180, june + 1},
      {"midnight sun, before the fixed hour", polar, june, 18 * 60 - 1, 60, june},
      {"midnight sun, at the fixed hour", polar, june, 18 * 60, 60, june + 1},
      {"polar night, at the fixed hour", polar, december, 18 * 60, 60, december + 1},
      {"off, long after sunset", off, december, 23 * 60 + 59, 120, december},
      {"never chosen, long after sunset", neverChosen, december, 23 * 60 + 59, 120, december},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectDay(ClockAt(c.day, c.minute - c.clockZone, c.clockZone), c.start, c.expect, c.expect != c.day);
  }
  EXPECT_FALSE(PlaceSunset(june, polar));
}

}  // namespace

}  // namespace dovrel
