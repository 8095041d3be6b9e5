#pragma once
#include "state/app_state.h"

// The comforts' values in the settings key. A value never stored stays
// unwritten, so that a store of an earlier version comes back as it was.
void ReadComfortSettings(AppState& app);
void WriteComfortSettings(const AppState& app);
