// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/view_heap.h"

#include <cstdlib>

namespace {
// Successes still allowed before ViewAllocate returns null without trying malloc; -1 means no
// limit and is never counted down.
int g_successesLeft = -1;
}

void* ViewAllocate(size_t bytes) {
  if (g_successesLeft == 0) return nullptr;
  if (g_successesLeft > 0) --g_successesLeft;
  return std::malloc(bytes);
}

void ViewRelease(void* block) { std::free(block); }

// Passing 0 makes the very next allocation fail.
void FailViewAllocationsAfter(int successes) { g_successesLeft = successes < 0 ? -1 : successes; }
