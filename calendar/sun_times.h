// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "calendar/hebrew_calendar.h"

namespace dovrel {

// Sunset on a civil date at a place (degrees, north and east positive), in
// minutes from that date's 00:00 UTC: before 0 or past 1440 where the place
// lies far from Greenwich. None where the sun does not set that day (polar
// day or night).
std::optional<int32_t> UtcSunset(GregorianDate date, double latitude, double longitude);

}  // namespace dovrel
