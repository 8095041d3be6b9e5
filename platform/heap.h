// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>

// Raw blocks, for the code that still takes them. Blocks are released by
// whoever receives them.
void* AllocateBlock(size_t size);
void* AllocateZeroedBlock(size_t size);
void ReleaseBlock(void* block);
// A block, or none after the out-of-memory handler has run.
void* AllocateOrAbort(size_t size);

// What the program does when memory runs out (the reader tells the user and
// saves). With one set, the program's new-handler runs it when an allocation
// is refused, and the run then ends with the exit code of every other way
// out; with none a refusal throws std::bad_alloc, as the language has it.
using OutOfMemoryHandler = std::function<void()>;
void SetOutOfMemoryHandler(OutOfMemoryHandler handler);
constexpr int kOutOfMemoryExit = 0;
