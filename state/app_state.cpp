// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/app_state.h"

#include <cstring>

AppState g_app;

void ClearAppState(AppState& state) { std::memset(&state, 0, sizeof state); }

void SetDefaultAppState(AppState& state) {
  ClearAppState(state);
  state.font.fontBase = kDefaultFontBase;
  state.flags = kDefaultFlags;
}
