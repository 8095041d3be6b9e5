// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

// The view's heap blocks (record, line table, font nodes, work copies). The
// view fails quietly when the heap is exhausted; tests make that happen with
// FailViewAllocationsAfter.
void* ViewAllocate(size_t bytes);
void ViewRelease(void* block);

// After `successes` more allocations every one fails; a negative value lets
// them all succeed again.
void FailViewAllocationsAfter(int successes);
