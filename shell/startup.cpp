// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include <algorithm>

#include "calendar/schedule.h"
#include "platform/settings_store.h"
#include "shell/settings.h"
#include "state/product_names.h"

namespace dovrel {

namespace {

// Text areas are at most 16-bit wide, so a larger gutter never fits twice in
// one and is never applied; holding it there keeps the sums around the view
// in range.
constexpr int32_t kLargestGutter = 32767;

int32_t SharedOption(const SettingsStore& store, const char16_t* name, int32_t defaultValue) {
  return static_cast<int32_t>(store.NumberIn(kSharedOptionsKey, name).value_or(static_cast<uint32_t>(defaultValue)));
}

}  // namespace

AppState BeginStartup(SettingsStore& store, StartOn startOn) {
  AppState app;
  app.settings = &store;
  app.startup.ignoreActivate = SharedOption(store, u"IgnoreActivate", 0);
  app.startup.fullScreen = SharedOption(store, u"FullScreen", 0);
  app.startup.searchInputPanel = SharedOption(store, u"AllowSipInHebrewSearch", 1);
  app.menuBarAtBottom = SharedOption(store, u"MenuBarOnBottom", 0);
  app.gutter = std::clamp(SharedOption(store, u"SurroundingGutter", 0), 0, kLargestGutter);
  app.todaySwitch = startOn == StartOn::kToday ? 1 : 0;
  return app;
}

void LoadStartupSettings(AppState& app) {
  LoadSettings(app);
  ChooseLesson(app, 0, app.todaySwitch);
}

}  // namespace dovrel
