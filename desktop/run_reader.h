// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/startup.h"

namespace dovrel {

// The reader from start to end, inside a running QApplication: start-up, the
// single-instance step, the window, the event loop, over the program's
// settings. Returns the exit code.
int RunReader(SettingsStore& settings, StartOn startOn);

}  // namespace dovrel
