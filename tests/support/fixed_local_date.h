#pragma once
#include "platform/local_date.h"

// Tests that link tests/support/fixed_local_date.cpp as a source of their own
// get this ReadLocalDate in place of the clock's: it returns the pinned date,
// 9 April 2009 until a test pins another, so that "today" is the same on
// every day the tests run. The program's own binaries never contain it.
void PinLocalDate(LocalDate date);
