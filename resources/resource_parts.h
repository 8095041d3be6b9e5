// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "platform/resources.h"

namespace dovrel {

// Each kind of resource (lessons, bitmaps, dialogs, ...) is generated into a
// table of its own; this lists them all.
std::vector<const ResourceTable*> ResourceParts();

}  // namespace dovrel
