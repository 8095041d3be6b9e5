// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "search/cycle_hits.h"
#include "search/search_again.h"
#include "state/app_state.h"

namespace dovrel {

// Opens one hit of the results as Search Again shows a hit it found: its
// lesson made current (picked by hand), the hit's line at the top, the hit
// boxed and the lesson's headings in the title band. Search Again then goes
// on from it. Whether it is shown: not when there is no view or the lesson
// cannot be loaded or laid out (then nothing changed).
bool OpenHit(AppState& app, SearchOutlet& outlet, const SearchHit& hit);

}  // namespace dovrel
