// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractButton>

#include <functional>

#include "desktop/widget_surface.h"
#include "platform/surface.h"

namespace dovrel {

// An owner-drawn button: the dialog's model draws it through a surface. It
// shows the hand a desktop link shows.
class LinkButton final : public QAbstractButton {
 public:
  using Draw = std::function<void(Surface* surface, const PixelRect& item)>;
  LinkButton(const QString& text, QWidget* parent);

  void SetDraw(Draw draw) { draw_ = std::move(draw); }
  // The surface the button draws on, and of whose kind its font is.
  Surface* DrawingSurface() const { return surface_.Get(); }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Draw draw_;
  WidgetSurface surface_;
};

}  // namespace dovrel
