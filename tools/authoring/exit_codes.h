// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// The companion's exit statuses, one for each kind of failure; README lists
// them.
constexpr int kExitDone = 0;
constexpr int kExitNotFound = 1;     // search: no hit
constexpr int kExitUsage = 2;        // an unknown command or option, a bad or missing argument
constexpr int kExitCannotRead = 3;   // an input file is missing or unreadable
constexpr int kExitCannotWrite = 4;  // the output could not be written whole (full disk, no right)
constexpr int kExitBadInput = 5;     // an input's content is refused: a damaged block, a source error, a wrong size
constexpr int kExitFailed = 6;       // the program's own part failed: a built-in text, no memory, no font

}  // namespace dovrel
