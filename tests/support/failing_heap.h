// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A heap for tests, linked in place of platform/heap.cpp, with the program's
// operator new and delete replaced so that allocations can be refused.

// The raw blocks (AllocateBlock): after `successes` more grants every request
// fails until the countdown is set again; -1 turns failing off.
void FailAllocationsAfter(int successes);

// operator new: after `successes` more grants the next allocation is refused,
// once, as when memory runs out (the new-handler runs); -1 turns it off.
void RefuseNewAfter(int successes);
