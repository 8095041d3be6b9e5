// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// The program's operator new and delete replaced for tests, so that
// allocations can be refused.

// operator new: after `successes` more grants the next allocation is refused,
// once, as when memory runs out (the new-handler runs); -1 turns it off.
void RefuseNewAfter(int successes);

}  // namespace dovrel
