// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// The commands of the learner's year: Mark as Studied, Year, Go to Date,
// Next Unstudied, catching up, Back and Forward, the day's start. False for any other command.
bool OnLearnerCommand(AppState& app, ReaderHost& host, uint16_t command);

}  // namespace dovrel
