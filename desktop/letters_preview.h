// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <memory>
#include <string>

#include "desktop/widget_surface.h"
#include "platform/surface.h"

namespace dovrel {

// The font dialog's preview: its units drawn through a surface as the
// article view draws pointed text, each letter in a cell of its own width
// with the points given before it centred in the same cell, left to right
// in the order given (display order), the line flush right and centred in
// the field's height.
class LettersPreview final : public QWidget {
 public:
  explicit LettersPreview(QWidget* parent);

  void SetUnits(const char16_t* units);
  // None: the default font.
  void SetPreviewFont(const FontRequest* font);
  const std::u16string& Units() const { return units_; }
  // None while the default font draws.
  const Font* PreviewFont() const { return chosen_ ? font_.get() : nullptr; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::u16string units_;
  WidgetSurface surface_;
  std::unique_ptr<Font> font_;
  bool chosen_ = false;
};

}  // namespace dovrel
