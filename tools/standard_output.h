// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace dovrel {

// Flushes standard output and checks every write to it went through; on
// failure says so for `command` and gives kExitCannotWrite, else kExitDone.
int FinishStandardOutput(const char* command);

// Writes `text` to standard output, then as FinishStandardOutput.
int PutStandardOutput(const char* command, const std::string& text);

}  // namespace dovrel
