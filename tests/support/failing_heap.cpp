// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/failing_heap.h"

#include <cstdlib>
#include <new>

namespace {

int g_newsLeft = -1;

bool GrantNew() {
  if (g_newsLeft < 0) return true;
  if (g_newsLeft-- > 0) return true;
  return false;  // refused once; the countdown is then off
}

// As the language's operator new: a refusal runs the new-handler, which may
// make room, and with none throws.
void* New(std::size_t size) {
  for (;;) {
    if (GrantNew())
      if (void* block = std::malloc(size ? size : 1)) return block;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* NewOrNone(std::size_t size) noexcept {
  if (!GrantNew()) return nullptr;
  return std::malloc(size ? size : 1);
}

}  // namespace

namespace dovrel {
void RefuseNewAfter(int successes) { g_newsLeft = successes; }
}  // namespace dovrel

// Every form of new and delete but the aligned ones, which keep the
// library's own pair.
void* operator new(std::size_t size) { return New(size); }
void* operator new[](std::size_t size) { return New(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return NewOrNone(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return NewOrNone(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
