// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/resources.h"

namespace dovrel {

// Every resource built into the executables from the sources in resources/.
const ResourceTable* BuiltInResources();

}  // namespace dovrel
