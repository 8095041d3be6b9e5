// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/local_date.h"

namespace dovrel {

// Every test suite links tests/support/fixed_local_date.cpp and so gets this
// ReadLocalDate and ReadLocalClock in place of the clock's: they return the
// pinned date, 9 April 2009 until a test pins another, at the pinned time of
// day (noon, the clock at UTC, until a test pins another), so that "today"
// is the same on every day the tests run. The program's own binaries never
// contain them.
void PinLocalDate(LocalDate date);
// Minutes since local midnight, and the clock's offset east of UTC in minutes.
void PinLocalTime(int32_t minute, int32_t utcOffset = 0);

// A shell command that runs command (the built programs, say) with its clock
// on the pinned date.
std::string OnPinnedDay(const std::string& command);

}  // namespace dovrel
