// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "calendar/hebrew_calendar.h"

namespace dovrel {

// Strict YYYY-MM-DD of a real date from year 1 to 9999.
bool ParseIsoDate(const char* text, GregorianDate* date);

}  // namespace dovrel
