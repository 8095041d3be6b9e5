// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "platform/heap.h"

// Apart from heap.cpp so that tests can link a heap of their own that refuses
// requests on cue, in place of that one.

namespace {
OutOfMemoryHandler g_handler = nullptr;
void* g_context = nullptr;
}  // namespace

void SetOutOfMemoryHandler(OutOfMemoryHandler handler, void* context) {
  g_handler = handler;
  g_context = context;
}

void* AllocateOrAbort(size_t size) {
  if (void* block = AllocateBlock(size)) return block;
  if (g_handler) g_handler(g_context);
  else std::fprintf(stderr, "dovrel: out of memory (%zu bytes)\n", size);
  return nullptr;
}
