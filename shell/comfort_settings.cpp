// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/comfort_settings.h"

#include <algorithm>

#include "shell/nightfall_settings.h"

namespace dovrel {

namespace {

// Carries the comforts between the optional fields of Settings and the plain fields of AppState,
// where kComfortNotStored stands for an absent value. Loading holds the theme and page values to
// their ranges; saving turns the sentinel back into an absent field, so a value never chosen is
// not written as if it were. The window placement travels as a group, and a width or height of 0
// or less means there is none.
int32_t OrNotStored(const std::optional<int32_t>& stored) { return stored.value_or(kComfortNotStored); }

// A stored value out of its range is held to it.
int32_t Within(const std::optional<int32_t>& stored, int32_t lowest, int32_t highest) {
  int32_t v = OrNotStored(stored);
  // The sentinel is let through before the clamp, which could turn it into a real setting. A
  // stored line spacing of 350 becomes 300.
  return v == kComfortNotStored ? v : std::clamp(v, lowest, highest);
}

std::optional<int32_t> IfKnown(int32_t value) {
  return value == kComfortNotStored ? std::nullopt : std::optional<int32_t>(value);
}

std::optional<int32_t> SwitchIfKnown(int32_t value) {
  return value == kComfortNotStored ? std::nullopt : std::optional<int32_t>(value ? 1 : 0);
}

}  // namespace

void ComfortsFromSettings(const Settings& s, AppState& app) {
  app.hidePoints = OrNotStored(s.hidePoints);
  app.nightMode = OrNotStored(s.nightMode);
  app.copyWithSource = OrNotStored(s.copyWithSource);
  app.theme = Within(s.theme, 0, 3);
  app.dayStart = DayStartFromSettings(s);
  app.pageMargin = Within(s.pageMargin, 0, 1000);
  app.columnWidth = Within(s.columnWidth, 0, 1000);
  app.lineSpacing = Within(s.lineSpacing, 100, 300);
  WindowPlacement& w = app.window;
  w.width = s.windowWidth.value_or(0);
  w.height = s.windowHeight.value_or(0);
  w.left = s.windowLeft.value_or(0);
  w.top = s.windowTop.value_or(0);
  w.maximized = s.windowMaximized.value_or(0);
  // Without a usable size the position and the maximized flag go too, so the placement is either
  // whole or empty.
  if (w.width <= 0 || w.height <= 0) w = WindowPlacement{};
}

void ComfortsToSettings(const AppState& app, Settings& s) {
  s.hidePoints = SwitchIfKnown(app.hidePoints);
  s.nightMode = SwitchIfKnown(app.nightMode);
  s.copyWithSource = SwitchIfKnown(app.copyWithSource);
  s.theme = IfKnown(app.theme);
  DayStartToSettings(app.dayStart, s);
  s.pageMargin = IfKnown(app.pageMargin);
  s.columnWidth = IfKnown(app.columnWidth);
  s.lineSpacing = IfKnown(app.lineSpacing);
  const WindowPlacement& w = app.window;
  // With no placement to store, the window fields of `s` stay as the caller passed them.
  if (w.width <= 0 || w.height <= 0) return;
  s.windowLeft = w.left;
  s.windowTop = w.top;
  s.windowWidth = w.width;
  s.windowHeight = w.height;
  s.windowMaximized = w.maximized ? 1 : 0;
}

}  // namespace dovrel
