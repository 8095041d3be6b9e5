// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "state/learner_state.h"

namespace dovrel {

struct ArticleView;
struct Bitmap;
class SettingsStore;

// The display font of the article view and the index list.
struct FontDescription {
  char16_t faceName[32] = {};  // at most 31 units and a NUL
  int32_t size = 0;            // logical height, 0 for the platform's default
  int32_t fontBase = 0;        // 97, 224 or 1488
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
  int32_t left = 0, top = 0, width = 0, height = 0;
  int32_t maximized = 0;
};

// A comfort setting never stored reads as this, which counts as off.
constexpr int32_t kComfortNotStored = -1;

// Whether the settings in memory are the run's own and still to be written:
// only a complete load makes them so, and the first save (or an abort while
// loading) ends that, so nothing half-loaded or already released is written.
enum SettingsState : int32_t { kSettingsNotLoaded = 0, kSettingsLoaded = 1, kSettingsEnded = 2 };

// The handheld's shared options that only the host and activation read,
// as start-up found them, and whether the user left full screen this run
// (activation then no longer brings it back).
struct StartupOptions {
  int32_t ignoreActivate = 0;
  int32_t fullScreen = 0;
  int32_t searchInputPanel = 0;
  bool fullScreenLeft = false;
};

// The reader's one view. Its type lives on a floor above this one, so the
// view comes with the way it ends, given by the code that made it.
struct ArticleViewEnd {
  void (*end)(ArticleView*) = nullptr;
  void operator()(ArticleView* view) const { end(view); }
};
using ArticleViewOwner = std::unique_ptr<ArticleView, ArticleViewEnd>;

// The state of one run: its defaults at start, filled from the settings
// store, written back once at exit. The program owns it, and the settings
// store it points to.
struct AppState {
  FontDescription font;
  uint16_t lastPosition = 0;
  uint32_t flags = 0;
  uint16_t currentLesson = 0;
  uint8_t searchString[kSearchStringSize] = {};  // internal code, NUL-terminated
  ArticleViewOwner articleView;
  int32_t menuBarAtBottom = 0;  // the bar along the bottom edge, not the top
  int32_t gutter = 0;
  Bitmap* indexGlyphs[3] = {};
  std::vector<uint16_t> bookmarks;  // lesson numbers, in the order they were added
  uint16_t bookmarkConfirmationOff = 0;
  int32_t todaySwitch = 0;
  int32_t settingsState = kSettingsNotLoaded;  // SettingsState
  int32_t hidePoints = 0;       // 1 on, 0 off, or kComfortNotStored
  int32_t nightMode = 0;        // likewise
  int32_t copyWithSource = 0;   // likewise: Copy adds the lesson's title and days
  WindowPlacement window;
  // The page: margin (percent of a body row), column (characters) and line
  // spacing (percent), the colour theme chosen; each kComfortNotStored
  // until chosen once, for its default.
  int32_t pageMargin = 0;
  int32_t columnWidth = 0;
  int32_t lineSpacing = 0;
  int32_t theme = 0;
  // Set by the host: a few millimetres of its screen in pixels, the least a
  // margin takes; whether the desktop's own colours are dark.
  int32_t minimumMargin = 0;
  int32_t desktopDark = 0;
  StudiedYear studied;
  DayStart dayStart;
  ReadingHistory history;
  StartupOptions startup;
  SettingsStore* settings = nullptr;  // none: nothing is read or kept
};

// Clears the record to its start (the first step of start-up).
void ClearAppState(AppState& state);

// The Flags and font base a fresh state takes before settings are read.
void SetDefaultAppState(AppState& state);

}  // namespace dovrel
