// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/heap.h"

// Apart from heap.cpp so that tests can link a heap of their own that refuses
// requests on cue, in place of that one.

namespace {

// The new-handler takes no context, so the handler is the process's own.
OutOfMemoryHandler& Handler() {
  static OutOfMemoryHandler handler;
  return handler;
}

// It never returns: operator new would only ask again.
[[noreturn]] void OnRefusedAllocation() {
  // A refusal while the handler runs ends the run at once.
  std::set_new_handler(nullptr);
  if (OutOfMemoryHandler& handler = Handler()) handler();
  std::exit(kOutOfMemoryExit);
}

}  // namespace

void SetOutOfMemoryHandler(OutOfMemoryHandler handler) {
  Handler() = std::move(handler);
  std::set_new_handler(Handler() ? OnRefusedAllocation : nullptr);
}

void* AllocateOrAbort(size_t size) {
  if (void* block = AllocateBlock(size)) return block;
  if (OutOfMemoryHandler& handler = Handler()) handler();
  else std::fprintf(stderr, "dovrel: out of memory (%zu bytes)\n", size);
  return nullptr;
}
