// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// Fontconfig reads its configuration and font caches when first asked, some
// 3 ms that the window's first font would wait for. Begun before the
// application object, the reading runs beside the display's connection, and
// the first font finds it done. Without a thread to run it on, fontconfig
// reads them when first asked, as it would anyway.
void BeginReadingFontConfiguration();
// Waits for that reading to end; before anything asks for a font.
void EndReadingFontConfiguration();

}  // namespace dovrel
