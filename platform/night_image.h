#pragma once
#include "platform/surface.h"

// SaveSurfacePng (platform/image_surface.h) with the picture in night
// colours, as the reader shows it in night mode. 0 on success.
int SaveSurfacePngInNightColours(Surface* surface, const char* path);
