// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace dovrel {

// The lesson a drawing command is given: a built-in lesson's number, else a
// file of lesson text, which must be one, ending in zeros like an unpacked
// text. None (empty) on failure, said on standard error for `command`, with
// the exit status in *status.
std::vector<uint8_t> LoadLessonArgument(const char* command, const char* lesson, int* status);

}  // namespace dovrel
