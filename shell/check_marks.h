// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/app_state.h"

struct CommandStateHost;
struct ReaderHost;

enum CheckMode : int { kCheckToggle = 0, kCheckSet = 1 };

// The new check state of the item with `command`, 0 or 1: in set mode the
// state of `value`, in toggle mode the reverse of `value`, the item's state now.
int SetMenuCheck(CommandStateHost& host, int mode, uint16_t command, int value);
int SetBookmarkCheck(AppState& app, ReaderHost& host, int mode);
// Also stores the result as the Reverse option.
int SetReverseCheck(AppState& app, ReaderHost& host, int mode);
