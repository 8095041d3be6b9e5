// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// A Qt application object for programs that draw off screen without a
// window (the companion's render command): the offscreen platform unless the
// caller chose one. Made once; later calls do nothing.
void StartHeadlessApplication();

}  // namespace dovrel
