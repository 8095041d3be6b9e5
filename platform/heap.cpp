// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/heap.h"

#include <cstdlib>

// A zero size asks for one byte, so null can only mean refused memory.
void* AllocateBlock(size_t size) { return std::malloc(size ? size : 1); }

void* AllocateZeroedBlock(size_t size) { return std::calloc(size ? size : 1, 1); }

void ReleaseBlock(void* block) { std::free(block); }
