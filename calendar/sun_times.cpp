// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sun_times.h"

#include <hdate.h>

namespace dovrel {

std::optional<int32_t> UtcSunset(GregorianDate date, double latitude, double longitude) {
  int sunrise = 0, sunset = 0;
  hdate_get_utc_sun_time(date.day, date.month, date.year, latitude, longitude, &sunrise, &sunset);
  // Without a sunset the library gives both times the same negative value.
  if (sunrise == sunset && sunset < 0) return std::nullopt;
  return sunset;
}

}  // namespace dovrel
