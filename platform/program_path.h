// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace dovrel {

// The full path of the running program file; empty when the system does not
// say.
std::u16string ProgramPath();

}  // namespace dovrel
