#pragma once
#include <QImage>
#include <QRect>

#include <functional>

#include "platform/image_surface.h"

// The Qt side of image surfaces, for the window widgets that show them.

// The backing image, with its device pixel ratio set; drawing done so far is
// in it. A null image for a surface that is not an image surface.
const QImage& ImageOfSurface(Surface* surface);

// Called with the logical rectangle that each drawing step changed, so that
// a widget can schedule its repaint. An empty function stops the calls.
void SetSurfaceChangeListener(Surface* surface, std::function<void(const QRect&)> listener);

// The picture of a loaded bitmap resource, decoded on first use and kept
// with the bitmap; none for none or for data that is not a picture.
const QImage* ImageOfBitmap(Bitmap* bitmap);
