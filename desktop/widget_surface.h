// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>

class QPainter;
class QWidget;

namespace dovrel {

struct Surface;

// An image surface as large as a widget, for widgets that draw themselves
// through the program's surfaces (a dialog's preview field, the link).
class WidgetSurface {
 public:
  WidgetSurface();
  ~WidgetSurface();
  WidgetSurface(const WidgetSurface&) = delete;
  WidgetSurface& operator=(const WidgetSurface&) = delete;

  Surface* Get() const { return surface_; }
  // Sized to the widget at its pixel ratio, and cleared to white.
  Surface* Fit(const QWidget& widget);
  // Paints the surface's image at the widget's top left.
  void Show(QPainter& painter) const;

 private:
  Surface* surface_;
};

}  // namespace dovrel
