#pragma once
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <string>

#include "platform/image_surface.h"

// Image surfaces and fonts that clean up after themselves, and ink readers.

struct SurfaceDeleter {
  void operator()(Surface* surface) const { DestroyImageSurface(surface); }
};
using SurfacePtr = std::unique_ptr<Surface, SurfaceDeleter>;
SurfacePtr MakeSurface(int width, int height, double ratio = 1.0);

struct FontDeleter {
  void operator()(Font* font) const { DeleteSurfaceFont(font); }
};
using FontPtr = std::unique_ptr<Font, FontDeleter>;
FontPtr MakeFont(int height, const QString& face, int weight = kFontWeightNormal, bool underline = false);

// Device pixels that are not white, and their bounding box (empty when none).
int InkCount(const QImage& image, QRect area = QRect());
QRect InkBox(const QImage& image, QRect area = QRect());

// The image of `units` drawn with DrawTextAt at (x, y) on a fresh surface.
QImage RenderAt(Font* font, const std::u16string& units, int x, int y, int width = 120, int height = 40);

int WidthOf(Surface* surface, const std::u16string& units);
