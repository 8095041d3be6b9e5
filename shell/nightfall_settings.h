// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/settings_record.h"
#include "state/learner_state.h"

namespace dovrel {

// A day begun at nightfall, in the settings key: `Nightfall` (0 or 1),
// `NightfallPlace` (1: sunset at the place; 0: the fixed hour), the place's
// `NightfallLatitude` and `NightfallLongitude` (ten-thousandths of a degree,
// north and east positive) and `NightfallTimeZone` (minutes east of UTC),
// and `NightfallHour`. None is written until the learner chose them once;
// a stored value out of its range is held to it.
DayStart DayStartFromSettings(const Settings& settings);
void DayStartToSettings(const DayStart& start, Settings& settings);

}  // namespace dovrel
