// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/app_state.h"

namespace dovrel {

struct CommandStateHost;
struct ReaderHost;

// Whether a check mark takes the state given or the reverse of it.
enum class CheckMode { kToggle, kSet };

// The new check state of the item with `command`: in set mode `value`, in
// toggle mode the reverse of `value`, the item's state now.
bool SetMenuCheck(CommandStateHost& host, CheckMode mode, uint16_t command, bool value);
bool SetBookmarkCheck(AppState& app, ReaderHost& host, CheckMode mode);
// Also stores the result as the Reverse option.
bool SetReverseCheck(AppState& app, ReaderHost& host, CheckMode mode);

}  // namespace dovrel
