// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/heap.h"

namespace dovrel {

// Tests link an operator new of their own that refuses requests on cue
// (tests/support/failing_heap.cpp); this handler is what a refusal runs.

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

}  // namespace dovrel
