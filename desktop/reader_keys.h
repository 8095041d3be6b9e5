// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "platform/input.h"

namespace dovrel {

// The key a Qt key code stands for in the text area and the contents list;
// none for the keys they leave to the window.
std::optional<Key> ReaderKeyOf(int qtKey);

}  // namespace dovrel
