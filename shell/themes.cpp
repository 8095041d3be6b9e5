// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/themes.h"

#include "shell/check_marks.h"
#include "shell/commands.h"
#include "shell/host.h"

namespace dovrel {

namespace {

// Works out the chosen theme and the colours it gives, and keeps the menu marks and the host in
// step with them. Changes go through ChooseTheme, which updates the state before ShowTheme reads
// it back; ApplyTheme shows the state as it stands. The table is indexed by ThemeChoice, so its
// order must follow that enum.
constexpr uint16_t kThemeCommands[] = {kCommandThemeDay, kCommandThemeSepia, kCommandThemeNight,
                                       kCommandThemeFollowDesktop};

void ShowTheme(AppState& app, ReaderHost& host) {
  ThemeChoice chosen = ChosenTheme(app);
  for (int t = kThemeDay; t <= kThemeFollowDesktop; ++t)
    SetMenuCheck(host, CheckMode::kSet, kThemeCommands[t], t == chosen);
  // This mark follows the colours, not the choice: following a dark desktop checks both Follow
  // Desktop and Night Mode.
  ColourTheme shown = ShownTheme(app);
  SetMenuCheck(host, CheckMode::kSet, kCommandNightMode, shown == ColourTheme::kNight);
  host.SetColourTheme(shown);
}

}  // namespace

// Any `theme` outside 0..3, kComfortNotStored (-1) included, falls through to the night setting.
ThemeChoice ChosenTheme(const AppState& app) {
  if (app.theme >= kThemeDay && app.theme <= kThemeFollowDesktop) return static_cast<ThemeChoice>(app.theme);
  if (app.nightMode == kComfortNotStored) return kThemeFollowDesktop;
  return app.nightMode == 1 ? kThemeNight : kThemeDay;
}

ColourTheme ShownTheme(const AppState& app) {
  switch (ChosenTheme(app)) {
    case kThemeSepia: return ColourTheme::kSepia;
    case kThemeNight: return ColourTheme::kNight;
    case kThemeFollowDesktop: return app.desktopDark == 1 ? ColourTheme::kNight : ColourTheme::kDay;
    case kThemeDay: break;
  }
  return ColourTheme::kDay;
}

void ChooseTheme(AppState& app, ReaderHost& host, ThemeChoice choice) {
  app.theme = choice;
  // ShownTheme reads `theme`, so the new choice has to be stored first.
  app.nightMode = ShownTheme(app) == ColourTheme::kNight ? 1 : 0;
  ShowTheme(app, host);
  host.RepaintNow();
}

void ToggleNightMode(AppState& app, ReaderHost& host) {
  // Switching off leads to the day theme, even if sepia was shown before night.
  ChooseTheme(app, host, ShownTheme(app) == ColourTheme::kNight ? kThemeDay : kThemeNight);
}

void ApplyTheme(AppState& app, ReaderHost& host) { ShowTheme(app, host); }

std::optional<ThemeChoice> ThemeOfCommand(uint16_t command) {
  for (int t = kThemeDay; t <= kThemeFollowDesktop; ++t)
    if (kThemeCommands[t] == command) return static_cast<ThemeChoice>(t);
  return std::nullopt;
}

}  // namespace dovrel
