// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace dovrel {

struct LocalDate {
  uint16_t year;
  uint16_t month;
  uint16_t day;
};

// The local date and time of day at one moment, and the clock's offset from
// UTC then (summer time included).
struct LocalClock {
  LocalDate date;
  int32_t minute;     // since local midnight, 0..1439
  int32_t utcOffset;  // minutes east of UTC
};

// Today's date in the local time zone. (Test suites pin it by linking
// tests/support/fixed_local_date.cpp, which defines it in place of this; the
// programs they start run with a pinned clock, tests/support/on_day.in.)
LocalDate ReadLocalDate();
// The same moment's date and time of day, read at once so that midnight
// cannot fall between them; pinned the same way.
LocalClock ReadLocalClock();

}  // namespace dovrel
