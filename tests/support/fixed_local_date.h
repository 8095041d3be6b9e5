#pragma once
#include <string>

#include "platform/local_date.h"

// Every test suite links tests/support/fixed_local_date.cpp and so gets this
// ReadLocalDate in place of the clock's: it returns the pinned date, 9 April
// 2009 until a test pins another, so that "today" is the same on every day
// the tests run. The program's own binaries never contain it.
void PinLocalDate(LocalDate date);

// A shell command that runs command (the built programs, say) with its clock
// on the pinned date.
std::string OnPinnedDay(const std::string& command);
