#pragma once
#include <cstdint>

constexpr uint16_t kCycleLessons = 245;

// Which lessons of one Hebrew year were studied, and on which day: the day
// number of the civil date (calendar/hebrew_calendar.h), 0 for not studied.
struct StudiedYear {
  int32_t hebrewYear;  // the year the record is of; 0 before one is known
  int32_t kept;        // 1 once the record was read from the store or changed: it is then written back
  int32_t studiedOn[kCycleLessons];
  // The lesson whose end is on screen, once it was counted: staying there, it
  // is not marked again after the learner took the mark away.
  uint16_t endInView;
  // Whether the catch-up bar came up at start: later marks only change its
  // count, so it never pushes the text down in the middle of reading.
  uint8_t catchUpShown;
};

// A place in the text: the lesson and the text offset at the top of the page,
// which outlives a new layout.
struct ReadingPlace {
  uint16_t lesson;
  uint16_t offset;
};

// The places left by jumps, the newest last, and those stepped back from.
constexpr int kHistoryDepth = 64;
struct ReadingHistory {
  ReadingPlace back[kHistoryDepth];
  ReadingPlace forward[kHistoryDepth];
  int32_t backCount;
  int32_t forwardCount;
};
