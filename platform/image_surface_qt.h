// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

#include "platform/image_surface.h"
#include "platform/theme_colours.h"

namespace dovrel {

// The Qt side of image surfaces, for the window widgets that show them.

// A surface for a window's text that keeps its drawing steps rather than a
// page of pixels, and plays them at each paint. DestroyImageSurface,
// ResizeImageSurface and the functions below take it too.
Surface* CreateWindowSurface();
// Paints the picture onto a widget's painter at its top left: white paper
// and what was drawn, in the theme's colours.
void PaintWindowSurface(Surface* surface, QPainter& painter, ColourTheme theme);
// A surface for printed pages, a page in logical pixels: it keeps every
// drawing step, never a picture of them, until PlayPageSurface.
Surface* CreatePageSurface(int width, int height);
// Plays the steps drawn since the last call onto a page's painter, in day
// colours (night colours never print), and forgets them; without a
// painter it only forgets them.
void PlayPageSurface(Surface* surface, QPainter* painter);
// How many drawing steps a surface keeps; what a window costs beyond its widget.
size_t KeptSurfaceSteps(Surface* surface);

// The backing image, with its device pixel ratio set; drawing done so far is
// in it (a window surface makes one now). A null image for a surface that
// is neither.
const QImage& ImageOfSurface(Surface* surface);

// Called with the logical rectangle that each drawing step changed, so that
// a widget can schedule its repaint. An empty function stops the calls.
void SetSurfaceChangeListener(Surface* surface, std::function<void(const QRect&)> listener);

// The picture of a loaded bitmap resource, decoded on first use and kept
// with the bitmap; none for none or for data that is not a picture.
const QImage* ImageOfBitmap(Bitmap* bitmap);

}  // namespace dovrel
