// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/failing_heap.h"

#include <cstdlib>

#include "platform/heap.h"

namespace {
int g_successesLeft = -1;

bool Granted() {
  if (g_successesLeft < 0) return true;
  if (g_successesLeft == 0) return false;
  --g_successesLeft;
  return true;
}
}  // namespace

void* AllocateBlock(size_t size) { return Granted() ? std::malloc(size ? size : 1) : nullptr; }

void* AllocateZeroedBlock(size_t size) { return Granted() ? std::calloc(size ? size : 1, 1) : nullptr; }

void ReleaseBlock(void* block) { std::free(block); }

void FailAllocationsAfter(int successes) { g_successesLeft = successes; }
