// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include <algorithm>

#include "calendar/schedule.h"
#include "shell/settings.h"
#include "shell/settings_access.h"

StartupState g_startup;

namespace {

// Text areas are at most 16-bit wide, so a larger gutter never fits twice in
// one and is never applied; holding it there keeps the sums around the view
// in range.
constexpr int32_t kLargestGutter = 32767;

int32_t SharedOption(const char16_t* name, int32_t defaultValue) {
  return ReadNumberSetting(kSharedOptionsKey, name, defaultValue);
}

}  // namespace

void BeginStartup(AppState& app, StartOn startOn) {
  ClearAppState(app);
  g_startup = StartupState{};
  g_startup.ignoreActivate = SharedOption(u"IgnoreActivate", 0);
  g_startup.fullScreen = SharedOption(u"FullScreen", 0);
  g_startup.searchInputPanel = SharedOption(u"AllowSipInHebrewSearch", 1);
  app.menuBarAtBottom = SharedOption(u"MenuBarOnBottom", 0);
  app.gutter = std::clamp(SharedOption(u"SurroundingGutter", 0), 0, kLargestGutter);
  app.todaySwitch = startOn == StartOn::kToday ? 1 : 0;
}

void LoadStartupSettings(AppState& app) {
  LoadSettings(app);
  ChooseLesson(app, 0, app.todaySwitch);
}
