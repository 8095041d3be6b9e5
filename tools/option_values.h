// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "state/app_state.h"

namespace dovrel {

// The values the companion's drawing commands take on their command lines.

// A decimal number in low..high, nothing else.
bool ParseNumber(std::string_view text, int low, int high, int* out);
// "A<separator>B" as two numbers in low..high.
bool ParsePair(std::string_view text, char separator, int low, int high, int* a, int* b);

// argv[*i] as --font FACE, --font-size N (lowestSize..400) or --font-base
// 97|224|1488, its value taken into `font` and *i moved past it: 1 taken,
// 0 not a font option, -1 a bad or missing value.
int TakeFontOption(int argc, char** argv, int* i, int lowestSize, FontDescription* font);

}  // namespace dovrel
