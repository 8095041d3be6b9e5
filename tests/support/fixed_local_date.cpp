#include "tests/support/fixed_local_date.h"

#include <cstdio>

namespace {
LocalDate g_pinned{2009, 4, 9};
}

LocalDate ReadLocalDate() { return g_pinned; }

void PinLocalDate(LocalDate date) { g_pinned = date; }

std::string OnPinnedDay(const std::string& command) {
  char day[24];
  std::snprintf(day, sizeof day, "%04u-%02u-%02u", unsigned{g_pinned.year}, unsigned{g_pinned.month},
                unsigned{g_pinned.day});
  return DOVREL_BUILD_DIR "/tests/on_day " + std::string(day) + " " + command;
}
