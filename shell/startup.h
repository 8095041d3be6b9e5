#pragma once
#include <cstdint>
#include <string>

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

// The steps before the single-instance check: clears the app state, reads the
// shared options and notes the today switch ("/today", any letter case, as
// the whole command line).
void BeginStartup(AppState& app, const std::u16string& commandLine);
// The steps after it: the settings, then the lesson to show.
void LoadStartupSettings(AppState& app);
