// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "platform/theme_colours.h"
#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// The theme chosen in View > Theme, as stored in `Theme`.
enum ThemeChoice : int32_t { kThemeDay = 0, kThemeSepia = 1, kThemeNight = 2, kThemeFollowDesktop = 3 };

// The theme chosen: `Theme` once stored; before, what `NightMode` says, and
// the desktop's scheme while that was never set either.
ThemeChoice ChosenTheme(const AppState& app);
// The colours shown for it.
ColourTheme ShownTheme(const AppState& app);

// Chooses, stores and shows a theme at once; `NightMode` keeps saying
// whether the page is in night colours.
void ChooseTheme(AppState& app, ReaderHost& host, ThemeChoice choice);
// Night Mode's command: night colours, or the day's again.
void ToggleNightMode(AppState& app, ReaderHost& host);
// At start: the theme to the host and the check marks.
void ApplyTheme(AppState& app, ReaderHost& host);
// The theme of a command of View > Theme; none for another command.
std::optional<ThemeChoice> ThemeOfCommand(uint16_t command);

}  // namespace dovrel
