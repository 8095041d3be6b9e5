// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include "index/index_dialog.h"
#include "platform/theme_colours.h"

namespace dovrel {

// The contents dialog's list area: shows the image the list paints into;
// keys, clicks and the wheel go to the model, and what they changed goes to
// assistive technology.
class IndexListWidget final : public QWidget {
 public:
  IndexListWidget(IndexDialogState& state, QWidget* parent);
  ~IndexListWidget() override;

  Surface* ListSurface() const { return surface_; }
  // The laid-out list, or none before the model started.
  const IndexList* List() const { return state_.list.get(); }
  void SetTheme(ColourTheme theme) { theme_ = theme; }
  // The model starts once the widget has its first size.
  void Start(IndexDialogHost& host);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void FitSurface();

  IndexDialogState& state_;
  Surface* surface_;
  bool started_ = false;
  ColourTheme theme_ = ColourTheme::kDay;
  int wheelRest_ = 0;
};

}  // namespace dovrel
