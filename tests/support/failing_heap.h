// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A heap for tests, linked in place of platform/heap.cpp: after `successes`
// more grants every request fails until the countdown is set again; -1 turns
// failing off.
void FailAllocationsAfter(int successes);
