#pragma once
#include <cstdint>

struct LocalDate {
  uint16_t year;
  uint16_t month;
  uint16_t day;
};

// Today's date in the local time zone.
LocalDate ReadLocalDate();

// Tests pin "today": a date with year 0 returns to the real clock.
void OverrideLocalDate(LocalDate date);
