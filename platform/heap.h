// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

// The program's heap. Blocks are released by whoever receives them.
void* AllocateBlock(size_t size);
void* AllocateZeroedBlock(size_t size);
void ReleaseBlock(void* block);

// A block, or none after the program's out-of-memory handler has run (the
// reader's tells the user and ends the run with saving).
void* AllocateOrAbort(size_t size);
using OutOfMemoryHandler = void (*)(void* context);
// None: a refused request only says so on stderr.
void SetOutOfMemoryHandler(OutOfMemoryHandler handler, void* context);
