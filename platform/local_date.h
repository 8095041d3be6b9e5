#pragma once
#include <cstdint>

struct LocalDate {
  uint16_t year;
  uint16_t month;
  uint16_t day;
};

// Today's date in the local time zone. (Test suites pin it by linking
// tests/support/fixed_local_date.cpp, which defines it in place of this; the
// programs they start run with a pinned clock, tests/support/on_day.in.)
LocalDate ReadLocalDate();
