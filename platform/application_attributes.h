// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// Application-wide settings that must be made before the application object
// exists: a screen's scale factor is rounded to a whole number, so that the
// whole-pixel cells of the text layout fall on whole device pixels.
void PrepareApplicationAttributes();

}  // namespace dovrel
