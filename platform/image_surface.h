// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/surface.h"

namespace dovrel {

// A surface that draws into an image of its own: the backing image that a
// window shows, or an off-screen page (the render tool, tests). Sizes are
// logical pixels; the image holds pixelRatio device pixels per logical one.

Surface* CreateImageSurface(int width, int height, double pixelRatio);
void DestroyImageSurface(Surface* surface);
// Keeps what fits of the old picture; new parts are white.
void ResizeImageSurface(Surface* surface, int width, int height, double pixelRatio);
// False when there is no picture or it cannot be written there.
bool SaveSurfacePng(Surface* surface, const char* path);

}  // namespace dovrel
