// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// The contents dialog over the reader: a lesson picked there, other than the
// one shown, is opened as picked by hand.
void ChooseLessonFromIndex(AppState& app, ReaderHost& host);

}  // namespace dovrel
