// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fixed_local_date.h"

#include <cstdio>

namespace dovrel {

namespace {
// Holds one pinned date, minute and UTC offset for the whole process. The pin functions overwrite
// them, the readers and OnPinnedDay use them, and a pin stays in force until the next one.
LocalDate g_pinned{2009, 4, 9};
int32_t g_minute = 12 * 60;
int32_t g_utcOffset = 0;
}  // namespace

LocalDate ReadLocalDate() { return g_pinned; }

LocalClock ReadLocalClock() { return LocalClock{g_pinned, g_minute, g_utcOffset}; }

void PinLocalDate(LocalDate date) { g_pinned = date; }

void PinLocalTime(int32_t minute, int32_t utcOffset) {
  g_minute = minute;
  g_utcOffset = utcOffset;
}

std::string OnPinnedDay(const std::string& command) {
  char day[24];
  // Zero padding gives 2009-04-09 for the default pin, ten characters and a terminator.
  std::snprintf(day, sizeof day, "%04u-%02u-%02u", unsigned{g_pinned.year}, unsigned{g_pinned.month},
                unsigned{g_pinned.day});
  return DOVREL_BUILD_DIR "/tests/on_day " + std::string(day) + " " + command;
}

}  // namespace dovrel
