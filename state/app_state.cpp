// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/app_state.h"

namespace dovrel {

// Resets the run's state; assigning a fresh one also ends the article view it owned.
void ClearAppState(AppState& state) { state = AppState{}; }

void SetDefaultAppState(AppState& state) {
  ClearAppState(state);
  state.font.fontBase = kDefaultFontBase;
  state.flags = kDefaultFlags;
}

}  // namespace dovrel
