// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/settings_record.h"
#include "state/app_state.h"

namespace dovrel {

// The comforts' values in the settings key. A value never stored stays
// unwritten, so that a store of an earlier version comes back as it was.
void ComfortsFromSettings(const Settings& settings, AppState& app);
void ComfortsToSettings(const AppState& app, Settings& settings);

}  // namespace dovrel
