// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/app_state.h"

// Start-up options kept beside the app state for the life of the process.
struct StartupState {
  int32_t ignoreActivate;
  int32_t fullScreen;
  int32_t searchInputPanel;
  // The user left full screen this run: activation no longer brings it back.
  bool fullScreenLeft;
};

extern StartupState g_startup;

// Which lesson a run opens on: the one the settings remember (picked by hand,
// or today's), or today's whatever was picked.
enum class StartOn { kRememberedLesson, kToday };

// The steps before the single-instance check: clears the app state, reads the
// shared options and notes the lesson to open on.
void BeginStartup(AppState& app, StartOn startOn);
// The steps after it: the settings, then the lesson to show.
void LoadStartupSettings(AppState& app);
