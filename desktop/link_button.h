#pragma once
#include <QAbstractButton>

#include <functional>

#include "desktop/widget_surface.h"
#include "platform/surface.h"

// An owner-drawn button: the dialog's model draws it through a surface with
// the button's font selected. It shows the hand a desktop link shows.
class LinkButton final : public QAbstractButton {
 public:
  using Draw = std::function<void(Surface* surface, const PixelRect& item)>;
  LinkButton(const QString& text, QWidget* parent);

  void SetDraw(Draw draw) { draw_ = std::move(draw); }
  // None: the default font.
  void SetLinkFont(Font* font);
  Font* LinkFont() const { return font_; }
  // The surface the button measures and draws on, its font selected.
  Surface* MeasuringSurface();
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Draw draw_;
  Font* font_ = nullptr;
  WidgetSurface surface_;
};
