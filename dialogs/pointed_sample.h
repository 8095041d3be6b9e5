// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace dovrel {

// The font dialog's sample: the opening words of the first lesson, pointed,
// with dagesh and shin dots, so that a face is judged on the text it will
// show. In stored order (the first word last), as the view draws it.
std::vector<uint8_t> PointedSample();

}  // namespace dovrel
