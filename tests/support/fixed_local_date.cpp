/*
 * ReadLocalDate() returns whatever date PinLocalDate() stored last, with no clock involved.
 */
#include "tests/support/fixed_local_date.h"

namespace {
LocalDate g_pinned{2009, 4, 9};
}

LocalDate ReadLocalDate() { return g_pinned; }

void PinLocalDate(LocalDate date) { g_pinned = date; }
