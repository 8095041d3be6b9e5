// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace dovrel {

// What the program does when memory runs out (the reader tells the user and
// saves). With one set, the program's new-handler runs it when an allocation
// is refused, and the run then ends with the exit code of every other way
// out; with none a refusal throws std::bad_alloc, as the language has it.
using OutOfMemoryHandler = std::function<void()>;
void SetOutOfMemoryHandler(OutOfMemoryHandler handler);
constexpr int kOutOfMemoryExit = 0;

}  // namespace dovrel
