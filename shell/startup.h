// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "state/app_state.h"

namespace dovrel {

class SettingsStore;

// Which lesson a run opens on: the one the settings remember (picked by hand,
// or today's), or today's whatever was picked.
enum class StartOn { kRememberedLesson, kToday };

// The steps before the single-instance check: a fresh app state over the
// program's settings store, with the shared options read and the lesson to
// open on noted.
AppState BeginStartup(SettingsStore& store, StartOn startOn);
// The steps after it: the settings, then the lesson to show.
void LoadStartupSettings(AppState& app);

}  // namespace dovrel
