/*
 * Draws the preview text line by line into a surface, then shows that surface and frames it. The
 * setters only store and ask for a repaint; measuring and line breaking are done anew at each
 * paint.
 */
#include "desktop/letters_preview.h"

#include <QPainter>

#include "platform/surface.h"

namespace {

constexpr int kMargin = 3;

}  // namespace

LettersPreview::LettersPreview(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LettersPreview::SetUnits(const char16_t* units) {
  units_ = units;
  update();
}

void LettersPreview::SetPreviewFont(Font* font) {
  font_ = font;
  update();
}

void LettersPreview::paintEvent(QPaintEvent*) {
  Surface* surface = surface_.Fit(*this);
  Font* before = SelectFont(surface, font_);
  SetTextColour(surface, MakeColour(0, 0, 0));
  int room = width() - 2 * kMargin;
  int lineHeight = GetFontMetrics(surface).height;
  int y = kMargin;
  const char16_t* rest = units_.data();
  int left = static_cast<int>(units_.size());
  while (left > 0 && y < height()) {
    int count = 0, lineWidth = 0;
    MeasureFit(surface, rest, left, room, &count, &lineWidth);
    // Without this a count of 0 would never advance `rest`, and the loop would not end.
    if (count <= 0) {  // a unit wider than the field still shows
      count = 1;
      lineWidth = MeasureExtent(surface, rest, 1).width;
    }
    // With a width of 200 and a line of 150, x is 47 and the line ends at 197.
    int x = width() - kMargin - lineWidth;
    DrawTextAt(surface, x, y, PixelRect{x, y, x + lineWidth, y + lineHeight}, rest, count);
    rest += count;
    left -= count;
    y += lineHeight;
  }
  SelectFont(surface, before);
  QPainter painter(this);
  surface_.Show(painter);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
