// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/nightfall_settings.h"

#include <algorithm>

#include "calendar/nightfall.h"
#include "state/app_state.h"

namespace dovrel {

namespace {

// Converts the start of the day between the stored settings, where each value may be absent, and a
// complete DayStart. Reading fills the gaps from kFirstDayStart and holds place, time zone and
// hour to their limits, so the rest of the program gets values in range. Writing copies all the
// fields, or none.
int32_t Within(const std::optional<int32_t>& stored, int32_t fallback, int32_t lowest, int32_t highest) {
  return std::clamp(stored.value_or(fallback), lowest, highest);
}

}  // namespace

DayStart DayStartFromSettings(const Settings& s) {
  const DayStart& first = kFirstDayStart;
  DayStart start;
  int32_t stored = s.nightfall.value_or(first.nightfall);
  // kComfortNotStored passes through unchanged, because DayStartToSettings needs it to see that
  // nothing was chosen. Another value becomes 0 or 1, so a stored 5 reads as 1.
  start.nightfall = stored == kComfortNotStored ? stored : stored != 0;
  start.usePlace = s.nightfallPlace.value_or(first.usePlace) != 0;
  start.latitude = Within(s.nightfallLatitude, first.latitude, -kLatitudeLimit, kLatitudeLimit);
  start.longitude = Within(s.nightfallLongitude, first.longitude, -kLongitudeLimit, kLongitudeLimit);
  start.timeZone = Within(s.nightfallTimeZone, first.timeZone, kEarliestTimeZone, kLatestTimeZone);
  start.hour = Within(s.nightfallHour, first.hour, kEarliestNightfallHour, kLatestNightfallHour);
  return start;
}

void DayStartToSettings(const DayStart& start, Settings& s) {
  // Leaves s as it was, so defaults are not written as if they had been chosen.
  if (start.nightfall == kComfortNotStored) return;
  s.nightfall = start.nightfall;
  s.nightfallPlace = start.usePlace;
  s.nightfallLatitude = start.latitude;
  s.nightfallLongitude = start.longitude;
  s.nightfallTimeZone = start.timeZone;
  s.nightfallHour = start.hour;
}

}  // namespace dovrel
