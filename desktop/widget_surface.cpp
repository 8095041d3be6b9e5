// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/widget_surface.h"

#include <QPainter>
#include <QWidget>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/surface.h"

namespace dovrel {

// Keeps one image surface for the object's whole life, starting at 1 by 1: Fit sizes and whitens
// it for a widget, drawing then goes into the surface it returns, and Show paints the result.
WidgetSurface::WidgetSurface() : surface_(CreateImageSurface(1, 1, 1.0)) {}

WidgetSurface::~WidgetSurface() { DestroyImageSurface(surface_); }

Surface* WidgetSurface::Fit(const QWidget& widget) {
  QSize size = widget.size().expandedTo(QSize(1, 1));
  ResizeImageSurface(surface_, size.width(), size.height(), widget.devicePixelRatioF());
  FillRect(surface_, PixelRect{0, 0, size.width(), size.height()}, MakeColour(255, 255, 255));
  return surface_;
}

void WidgetSurface::Show(QPainter& painter) const {
  const QImage& image = ImageOfSurface(surface_);
  if (image.isNull()) return;
  // The image counts device pixels, the painter logical ones: at ratio 2, an image 200 wide is
  // drawn 100 wide.
  double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
  painter.drawImage(QRectF(0, 0, image.width() / ratio, image.height() / ratio), image);
}

}  // namespace dovrel
