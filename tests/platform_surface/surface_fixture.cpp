// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform_surface/surface_fixture.h"

#include "platform/image_surface_qt.h"
#include "platform/resolved_font_qt.h"

namespace dovrel {

// Builds the surfaces and fonts the tests draw with, and reads the result back as ink, meaning
// pixels that are not white. InkCount and InkBox share one pixel walk, ForInk, and differ only in
// what they do at each hit.
SurfacePtr MakeSurface(int width, int height, double ratio) {
  return SurfacePtr(CreateImageSurface(width, height, ratio));
}

FontPtr MakeFont(int height, const QString& face, int weight, bool underline) {
  return std::make_unique<QtFont>(FontRequest{height, weight, underline, face.toStdU16String(), 1488});
}

namespace {

template <typename Visit>
void ForInk(const QImage& image, QRect area, Visit visit) {
  // A null area means the whole image. Clipping keeps pixel() in range, and an area wholly outside
  // leaves nothing to visit. The mask below ignores alpha.
  area = area.isNull() ? image.rect() : area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xffffff) != 0xffffff) visit(x, y);
}

}  // namespace

int InkCount(const QImage& image, QRect area) {
  int count = 0;
  ForInk(image, area, [&](int, int) { ++count; });
  return count;
}

QRect InkBox(const QImage& image, QRect area) {
  QRect box;
  // Uniting with the null starting box yields the pixel itself, so no corner at (0, 0) creeps in.
  ForInk(image, area, [&](int x, int y) { box |= QRect(x, y, 1, 1); });
  return box;
}

QImage RenderAt(const Font* font, const std::u16string& units, int x, int y, int width, int height) {
  SurfacePtr surface = MakeSurface(width, height);
  DrawTextAt(surface.get(), *font, kBlack, x, y, units.data(), static_cast<int>(units.size()));
  // Copied because the surface is destroyed on return.
  return ImageOfSurface(surface.get()).copy();
}

int WidthOf(const Font& font, const std::u16string& units) {
  return font.Extent(units.data(), static_cast<int>(units.size())).width;
}

}  // namespace dovrel
