// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/serial_fills_style.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace dovrel {

namespace {

// Device pixels across a band: a blend of one-pixel lines in it has at most
// this many spans, below the 96 at which the raster engine goes parallel.
// Wider lines, at a scale above 1, are filled as shapes, with a span a row
// at each side of a frame: their bands are half as wide.
constexpr int kBandDevicePixels = 64;

// The picture a painter paints into, when the raster engine paints it and
// the painter only moves by whole pixels and scales by a whole number.
struct RasterTarget {
  QImage* image;
  QTransform transform;
};

std::optional<RasterTarget> TargetOf(QPainter* painter) {
  QPaintEngine* engine = painter->paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return std::nullopt;
  auto* image = dynamic_cast<QImage*>(engine->paintDevice());
  const QTransform& t = painter->deviceTransform();
  auto whole = [](qreal v) { return v == std::round(v); };
  if (!image || t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() < 1 || !whole(t.m11()) ||
      !whole(t.dx()) || !whole(t.dy()))
    return std::nullopt;
  return RasterTarget{image, t};
}

// Runs `draw` once for each band of `area`, each time on a copy of the
// band's pixels, then puts the copy back. Clipping the painter to each band
// would not do: a style may set a clip of its own, replacing the band's.
// Drawing on the pixels already there gives each the value drawing in place
// would, as long as the cuts cross the long lines the style draws: bands
// follow one another along `along`.
template <typename Draw>
void InBands(QPainter* painter, const QRect& area, Qt::Orientation along, const Draw& draw) {
  const std::optional<RasterTarget> target = TargetOf(painter);
  if (!target) return draw(painter);
  const qreal scale = target->transform.m11();
  const int devicePixels = scale > 1 ? kBandDevicePixels / 2 : kBandDevicePixels;
  const int side = std::max(1, devicePixels / static_cast<int>(scale));
  const bool columns = along == Qt::Horizontal;
  for (int from = columns ? area.left() : area.top(); from <= (columns ? area.right() : area.bottom()); from += side) {
    const QRect band = area & (columns ? QRect(from, area.top(), side, area.height())
                                       : QRect(area.left(), from, area.width(), side));
    QImage picture = target->image->copy(target->transform.mapRect(band));
    picture.setDevicePixelRatio(scale);
    {
      QPainter bandPainter(&picture);
      bandPainter.setRenderHints(painter->renderHints());
      bandPainter.setOpacity(painter->opacity());
      bandPainter.setFont(painter->font());
      bandPainter.translate(-band.topLeft());
      draw(&bandPainter);
    }
    painter->save();
    painter->setOpacity(1);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(band.topLeft(), picture);
    painter->restore();
  }
}

class SerialFills final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element != CE_ToolBar) return QProxyStyle::drawControl(element, option, painter, widget);
    InBands(painter, option->rect, option->state & State_Horizontal ? Qt::Horizontal : Qt::Vertical,
            [&](QPainter* band) { QProxyStyle::drawControl(element, option, band, widget); });
  }

  // A horizontal bar cut into columns would not come out the same (the
  // corners of its translucent frames): such bars are drawn whole.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (control != CC_ScrollBar || option->state & State_Horizontal)
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    InBands(painter, option->rect, Qt::Vertical,
            [&](QPainter* band) { QProxyStyle::drawComplexControl(control, option, band, widget); });
  }
};

}  // namespace

QStyle* SerialFillsStyle(QStyle* base) { return new SerialFills(base); }

}  // namespace dovrel
