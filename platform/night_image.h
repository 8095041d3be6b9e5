// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/surface.h"
#include "platform/theme_colours.h"

namespace dovrel {

// SaveSurfacePng (platform/image_surface.h) with the picture in a theme's
// colours, as the reader shows it in that theme.
bool SaveSurfacePngInTheme(Surface* surface, const char* path, ColourTheme theme);

}  // namespace dovrel
