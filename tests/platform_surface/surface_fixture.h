// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <string>

#include "platform/image_surface.h"

namespace dovrel {

// Image surfaces and fonts that clean up after themselves, and ink readers.

struct SurfaceDeleter {
  void operator()(Surface* surface) const { DestroyImageSurface(surface); }
};
using SurfacePtr = std::unique_ptr<Surface, SurfaceDeleter>;
SurfacePtr MakeSurface(int width, int height, double ratio = 1.0);

constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);

// A font of the Qt surfaces at font base 1488.
using FontPtr = std::unique_ptr<Font>;
FontPtr MakeFont(int height, const QString& face, int weight = kFontWeightNormal, bool underline = false);

// Device pixels that are not white, and their bounding box (empty when none).
int InkCount(const QImage& image, QRect area = QRect());
QRect InkBox(const QImage& image, QRect area = QRect());

// The image of `units` drawn in black with DrawTextAt at (x, y) on a fresh surface.
QImage RenderAt(const Font* font, const std::u16string& units, int x, int y, int width = 120, int height = 40);

int WidthOf(const Font& font, const std::u16string& units);

}  // namespace dovrel
