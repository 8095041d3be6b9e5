// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/product_names.h"

// A number of the store read or set on its own, outside the settings record:
// the shared options at start, the interface language when it is chosen.
// Missing: the default.
int32_t ReadNumberSetting(const char16_t* keyPath, const char16_t* name, int32_t defaultValue);
// Into the settings key.
void WriteNumberSetting(const char16_t* name, uint32_t number);
