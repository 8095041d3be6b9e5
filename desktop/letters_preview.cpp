// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/letters_preview.h"

#include <QPainter>

#include <vector>

#include "platform/surface.h"

namespace dovrel {

namespace {

// Draws one line of pointed text as a font preview. CellsOf splits the units into cells of leading
// marks and a letter, and paintEvent adds up the cell widths, places the line and draws each cell
// on the surface, which then goes to the widget. The setters store the units or the font and ask
// for a repaint; widths are measured anew at each paint, so no layout can go stale.
constexpr int kMargin = 6;
constexpr int kLines = 3;

bool IsMark(char16_t u) { return u >= 0x0591 && u <= 0x05C7; }

// A letter and the points that stand before it.
struct Cell {
  size_t first, count;  // the marks, then the letter last
  int width;
};

std::vector<Cell> CellsOf(const Font& font, const std::u16string& units) {
  std::vector<Cell> cells;
  for (size_t i = 0, start = 0; i < units.size(); ++i) {
    // Marks at the end of the text have no letter to join and make a cell of their own: mark,
    // letter, mark gives {0, 2} and {2, 1}.
    if (IsMark(units[i]) && i + 1 < units.size()) continue;
    cells.push_back(Cell{start, i + 1 - start, font.Extent(&units[i], 1).width});
    start = i + 1;
  }
  return cells;
}

}  // namespace

LettersPreview::LettersPreview(QWidget* parent) : QWidget(parent), font_(MakeFont(surface_.Get(), FontRequest{})) {
  // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize LettersPreview::sizeHint() const { return QSize(360, kLines * fontMetrics().height() + 2 * kMargin); }

void LettersPreview::SetUnits(const char16_t* units) {
  units_ = units;
  update();
}

void LettersPreview::SetPreviewFont(const FontRequest* font) {
  font_ = MakeFont(surface_.Get(), font ? *font : FontRequest{});
  chosen_ = font != nullptr;
  update();
}

void LettersPreview::paintEvent(QPaintEvent*) {
  Surface* surface = surface_.Fit(*this);
  FillRect(surface, PixelRect{0, 0, width(), height()}, MakeColour(255, 255, 255));
  std::vector<Cell> cells = CellsOf(*font_, units_);
  int total = 0;
  for (const Cell& c : cells) total += c.width;
  int lineHeight = font_->Metrics().height;
  int top = (height() - lineHeight) / 2;
  // Negative when the line is wider than the field: the left end is then cut off.
  int x = width() - kMargin - total;
  for (const Cell& c : cells) {
    PixelRect cell{x, top, x + c.width, top + lineHeight};
    for (size_t i = 0; i < c.count; ++i)
      DrawTextCentred(surface, *font_, MakeColour(0, 0, 0), cell, &units_[c.first + c.count - 1 - i], 1);
    x += c.width;
  }
  QPainter painter(this);
  surface_.Show(painter);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace dovrel
