// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/iso_date.h"

#include <cstring>

namespace dovrel {

namespace {

// Reads a date of fixed width by checking each character itself, so signs and blanks that a
// library number parser accepts are refused.
bool ReadDigits(const char* text, int count, int32_t* value) {
  *value = 0;
  for (int i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    *value = *value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

bool ParseIsoDate(const char* text, GregorianDate* date) {
  // The length comes first, which keeps the fixed positions inside the text.
  if (std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!ReadDigits(text, 4, &date->year) || !ReadDigits(text + 5, 2, &date->month) ||
      !ReadDigits(text + 8, 2, &date->day))
    return false;
  // The month is checked before its length is asked for; 2023-02-29 fails on the day.
  return date->year >= 1 && date->month >= 1 && date->month <= 12 && date->day >= 1 &&
         date->day <= GregorianMonthLength(date->month, date->year);
}

}  // namespace dovrel
