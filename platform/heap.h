#pragma once
#include <cstddef>

// The program's heap. Blocks are released by whoever receives them.
void* AllocateBlock(size_t size);
void* AllocateZeroedBlock(size_t size);
void ReleaseBlock(void* block);

// Tests make allocations fail: after `successes` more grants, every request
// fails until the countdown is set again; -1 turns failing off.
void FailAllocationsAfter(int successes);
