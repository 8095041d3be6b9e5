#include "platform/night_image_qt.h"

#include <unordered_map>

#include "platform/image_surface_qt.h"
#include "platform/night_colours.h"
#include "platform/night_image.h"

// A page holds few distinct colours (the text's, the paper's and their
// antialiased blends), so each is worked out once.
QImage NightImage(const QImage& day) {
  QImage night = day.convertToFormat(QImage::Format_ARGB32);
  std::unordered_map<QRgb, QRgb> known;
  for (int y = 0; y < night.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(night.scanLine(y));
    for (int x = 0; x < night.width(); ++x) {
      QRgb rgb = row[x] | 0xff000000u;
      auto [it, added] = known.try_emplace(rgb);
      if (added) {
        Colour c = NightColour(MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        it->second = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
      }
      row[x] = (it->second & 0x00ffffffu) | (row[x] & 0xff000000u);
    }
  }
  return night;
}

int SaveSurfacePngInNightColours(Surface* surface, const char* path) {
  const QImage& image = ImageOfSurface(surface);
  if (image.isNull() || !path) return -1;
  return NightImage(image).save(QString::fromLocal8Bit(path), "PNG") ? 0 : -1;
}
