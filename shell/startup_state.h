#pragma once
#include <cstdint>

struct Window;

// Start-up values kept beside the app state for the life of the process.
struct StartupState {
  int32_t ignoreActivate;
  int32_t fullScreen;
  int32_t searchInputPanel;
  Window* taskbar;
  bool taskbarWasVisible;
};

extern StartupState g_startup;
