// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The lesson a drawing command is given: a built-in lesson's number, else a
// file of lesson text, which must be one. Malloc'd and ending in zeros like
// an unpacked text; the caller frees it. None on failure, said on standard
// error for `command`, with the exit status in *status.
uint8_t* LoadLessonArgument(const char* command, const char* lesson, int* status);
