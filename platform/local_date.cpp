/*
 * Reads the system clock and breaks it into local calendar fields.
 */
#include "platform/local_date.h"

#include <ctime>

LocalDate ReadLocalDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return LocalDate{static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint16_t>(local.tm_mon + 1),
                   static_cast<uint16_t>(local.tm_mday)};
}
