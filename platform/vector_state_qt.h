// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// Qt 6.4's raster fills return on AVX machines with the upper halves of the
// vector registers still in use, and each SSE instruction after them then
// waits on those halves: its glyph blending, SSE code, runs at a quarter of
// its speed over a freshly filled page. Clearing the halves before glyphs are
// drawn costs a cycle and changes no pixel.
void ClearUpperVectorHalves();

}  // namespace dovrel
