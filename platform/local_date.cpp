// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/local_date.h"

#include <ctime>

namespace dovrel {

namespace {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

LocalDate DateOf(const std::tm& local) {
  // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 become January 2025.
  return LocalDate{static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint16_t>(local.tm_mon + 1),
                   static_cast<uint16_t>(local.tm_mday)};
}

}  // namespace

LocalDate ReadLocalDate() { return DateOf(LocalNow()); }

LocalClock ReadLocalClock() {
  std::tm local = LocalNow();
  // tm_gmtoff is in seconds, positive east of UTC, with summer time already in it: 7200 becomes
  // 120 minutes.
  return LocalClock{DateOf(local), local.tm_hour * 60 + local.tm_min, static_cast<int32_t>(local.tm_gmtoff / 60)};
}

}  // namespace dovrel
