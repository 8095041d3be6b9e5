/*
 * Builds surfaces and fonts under owning pointers, draws UTF-16 units onto a fresh surface, and
 * reduces an image to an ink count or an ink box that a test can compare.
 */
#include "tests/platform_surface/surface_fixture.h"

#include "platform/image_surface_qt.h"

SurfacePtr MakeSurface(int width, int height, double ratio) {
  return SurfacePtr(CreateImageSurface(width, height, ratio));
}

FontPtr MakeFont(int height, const QString& face, int weight, bool underline) {
  return FontPtr(CreateSurfaceFont(height, weight, underline, reinterpret_cast<const char16_t*>(face.utf16()), 1488));
}

namespace {

template <typename Visit>
void ForInk(const QImage& image, QRect area, Visit visit) {
  // A null area, the default argument, means the whole image. Another area is clipped, so a caller
  // may pass one that reaches past the edge; one wholly outside yields no visits.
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
  ForInk(image, area, [&](int x, int y) { box |= QRect(x, y, 1, 1); });
  return box;
}

QImage RenderAt(Font* font, const std::u16string& units, int x, int y, int width, int height) {
  SurfacePtr surface = MakeSurface(width, height);
  SelectFont(surface.get(), font);
  SetBackgroundMode(surface.get(), kBackgroundTransparent);
  DrawTextAt(surface.get(), x, y, PixelRect{0, 0, 0, 0}, units.data(), static_cast<int>(units.size()));
  // The deep copy is what the caller keeps, since the surface is destroyed on return.
  return ImageOfSurface(surface.get()).copy();
}

int WidthOf(Surface* surface, const std::u16string& units) {
  return MeasureExtent(surface, units.data(), static_cast<int>(units.size())).width;
}
