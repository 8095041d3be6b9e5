// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "textcode/code_tables.h"

namespace dovrel {

// The search pattern against one paragraph of a lesson text. Text and
// pattern are compared by fold value, so points, dagesh and dots do not
// matter; a right-to-left paragraph is stored in reverse reading order, so
// walking down the positions walks forward in reading order.

constexpr uint8_t kAnyRun = 0x2A;  // "*"
constexpr uint8_t kAnyOne = 0x3F;  // "?"

// 0 for the byte 0 and the points; the plain letter's one-byte value for a
// pointed letter; any byte the fold table does not know stands for itself.
inline uint8_t FoldValue(uint8_t byte) { return OneByteOf(byte); }

// From `start` down to `begin`, the nearest position whose byte matches the
// pattern's last byte with the whole pattern matching below it; none when
// there is none. `length` (may be none) gets the bytes the match covers,
// the points inside it and just below it included. A point in the pattern
// matches nothing and is passed over; a leading "*" likewise.
const uint8_t* MatchBackward(const uint8_t* begin, const uint8_t* pattern, int patternLength, const uint8_t* start,
                             int* length);

}  // namespace dovrel
