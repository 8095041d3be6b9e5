#pragma once
#include <QWidget>

#include <string>

#include "desktop/widget_surface.h"

struct Font;

// The font dialog's preview field: its units drawn through a surface, as the
// article view draws text (in the order given, no reordering), each line
// flush right, broken where the next unit would not fit.
class LettersPreview final : public QWidget {
 public:
  explicit LettersPreview(QWidget* parent);

  void SetUnits(const char16_t* units);
  // None: the default font.
  void SetPreviewFont(Font* font);
  const std::u16string& Units() const { return units_; }
  Font* PreviewFont() const { return font_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::u16string units_;
  Font* font_ = nullptr;
  WidgetSurface surface_;
};
