// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace dovrel {

constexpr uint16_t kCycleLessons = 245;

// Which lessons of one Hebrew year were studied, and on which day: the day
// number of the civil date (calendar/hebrew_calendar.h), 0 for not studied.
struct StudiedYear {
  int32_t hebrewYear = 0;  // the year the record is of; 0 before one is known
  int32_t kept = 0;        // 1 once the record was read from the store or changed: it is then written back
  int32_t studiedOn[kCycleLessons] = {};
  // The lesson whose end is on screen, once it was counted: staying there, it
  // is not marked again after the learner took the mark away.
  uint16_t endInView = 0;
  // Whether the catch-up bar came up at start: later marks only change its
  // count, so it never pushes the text down in the middle of reading.
  uint8_t catchUpShown = 0;
};

// A place in the text: the lesson and the text offset at the top of the page,
// which outlives a new layout.
struct ReadingPlace {
  uint16_t lesson = 0;
  uint16_t offset = 0;
};

// The places left by jumps, the newest last, and those stepped back from.
constexpr int kHistoryDepth = 64;
struct ReadingHistory {
  ReadingPlace back[kHistoryDepth] = {};
  ReadingPlace forward[kHistoryDepth] = {};
  int32_t backCount = 0;
  int32_t forwardCount = 0;
};

// When the learner's day turns to the next day's lesson: at midnight, or,
// with nightfall on, after sunset at a place (its time zone in standard
// time), or after a fixed hour of the clock when no place is set.
struct DayStart {
  int32_t nightfall = 0;  // 1 on, 0 off; -1 (never chosen) counts as off
  int32_t usePlace = 0;   // 1: sunset at the place below; 0: the fixed hour
  int32_t latitude = 0;   // ten-thousandths of a degree, north positive
  int32_t longitude = 0;  // ten-thousandths of a degree, east positive
  int32_t timeZone = 0;   // minutes east of UTC
  int32_t hour = 0;       // the fixed hour, 12..23
};

}  // namespace dovrel
