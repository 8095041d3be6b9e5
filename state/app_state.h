// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "state/learner_state.h"

struct ArticleView;
struct Bitmap;

// The display font of the article view and the index list.
struct FontDescription {
  char16_t faceName[32];  // at most 31 units and a NUL
  int32_t size;           // logical height, 0 for the platform's default
  int32_t fontBase;       // 97, 224 or 1488
};
static_assert(sizeof(FontDescription) == 72);

// Option bits of Flags. Bits without a name are kept and written back unchanged.
enum : uint32_t {
  kFlagChosenByHand = 0x4,
  kFlagScrollBarMask = 0xc0,
  kFlagReverse = 0x800,
  kFlagKeyPageStepMask = 0x700000,
  kFlagTapPageStepMask = 0x7000000,
  kFlagTapAxisVertical = 0x10000000,
  kFlagTapPaging = 0x80000000,
  kDefaultFlags = 0xd1140040,
};
constexpr int kFlagKeyPageStepShift = 20;
constexpr int kFlagTapPageStepShift = 24;

constexpr int32_t kDefaultFontBase = 1488;
constexpr uint16_t kLessonCount = kCycleLessons;
constexpr int kSearchStringSize = 34;

// The window's place on the desktop as the last run left it; a width of 0
// when none is stored.
struct WindowPlacement {
  int32_t left, top, width, height;
  int32_t maximized;
};

// A comfort setting never stored reads as this, which counts as off.
constexpr int32_t kComfortNotStored = -1;

// Whether the settings in memory are the run's own and still to be written:
// only a complete load makes them so, and the first save (or an abort while
// loading) ends that, so nothing half-loaded or already released is written.
enum SettingsState : int32_t { kSettingsNotLoaded = 0, kSettingsLoaded = 1, kSettingsEnded = 2 };

// The process-wide state: cleared at start, filled from the settings
// store, written back once at exit.
struct AppState {
  FontDescription font;
  uint16_t lastPosition;
  uint32_t flags;
  uint16_t currentLesson;
  uint8_t searchString[kSearchStringSize];  // internal code, NUL-terminated
  ArticleView* articleView;
  int32_t menuBarAtBottom;  // the bar along the bottom edge, not the top
  int32_t gutter;
  Bitmap* indexGlyphs[3];
  std::vector<uint16_t> bookmarks;  // lesson numbers, none of them 0
  uint16_t bookmarkConfirmationOff;
  int32_t todaySwitch;
  int32_t settingsState;  // SettingsState
  int32_t hidePoints;       // 1 on, 0 off, or kComfortNotStored
  int32_t nightMode;        // likewise
  int32_t copyWithSource;   // likewise: Copy adds the lesson's title and days
  WindowPlacement window;
  // The page: margin (percent of a body row), column (characters) and line
  // spacing (percent), the colour theme chosen; each kComfortNotStored
  // until chosen once, for its default.
  int32_t pageMargin;
  int32_t columnWidth;
  int32_t lineSpacing;
  int32_t theme;
  // Set by the host: a few millimetres of its screen in pixels, the least a
  // margin takes; whether the desktop's own colours are dark.
  int32_t minimumMargin;
  int32_t desktopDark;
  StudiedYear studied;
  DayStart dayStart;
  ReadingHistory history;
};

// The one instance.
extern AppState g_app;

// Clears the record: zeros and no bookmarks (the first step of start-up).
void ClearAppState(AppState& state);

// The Flags and font base a fresh state takes before settings are read.
void SetDefaultAppState(AppState& state);
