// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/night_image_qt.h"

#include <unordered_map>

#include "platform/image_surface_qt.h"
#include "platform/night_image.h"

namespace dovrel {

// A page holds few distinct colours (the text's, the paper's and their
// antialiased blends), so each is worked out once; and most pixels are the
// paper, like the pixel before them, which skips even the look-up.
QImage ThemedImage(const QImage& day, ColourTheme theme) {
  if (theme == ColourTheme::kDay) return day;
  QImage night = day.convertToFormat(QImage::Format_ARGB32);
  std::unordered_map<QRgb, QRgb> known;
  QRgb lastDay = 0, lastNight = 0;
  bool any = false;
  for (int y = 0; y < night.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(night.scanLine(y));
    for (int x = 0; x < night.width(); ++x) {
      QRgb rgb = row[x] & 0x00ffffffu;
      if (!any || rgb != lastDay) {
        auto [it, added] = known.try_emplace(rgb);
        if (added) {
          Colour c = ThemeColour(theme, MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb)));
          it->second = qRgb(RedOf(c), GreenOf(c), BlueOf(c)) & 0x00ffffffu;
        }
        lastDay = rgb;
        lastNight = it->second;
        any = true;
      }
      row[x] = lastNight | (row[x] & 0xff000000u);
    }
  }
  return night;
}

QColor ThemedColour(const QColor& day, ColourTheme theme) {
  Colour c = ThemeColour(theme, MakeColour(day.red(), day.green(), day.blue()));
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

bool SaveSurfacePngInTheme(Surface* surface, const char* path, ColourTheme theme) {
  const QImage& image = ImageOfSurface(surface);
  if (image.isNull() || !path) return false;
  return ThemedImage(image, theme).save(QString::fromLocal8Bit(path), "PNG");
}

}  // namespace dovrel
