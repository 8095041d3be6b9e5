// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/glyph_runs_qt.h"

#include <vector>

namespace dovrel {

namespace {

// Where a letter stands: its cell and its ink, in run coordinates.
struct Cell {
  qreal left;
  qreal right;
  QRectF ink;
};

constexpr char16_t kShinDot = 0x05C1;
constexpr char16_t kSinDot = 0x05C2;
constexpr char16_t kHolam = 0x05B9;

// Origin of a mark glyph so that its ink sits on the cell: centred, but the
// shin dot on the letter's right shoulder and the sin dot on its left.
qreal MarkOrigin(const QRectF& markInk, char16_t unit, const Cell& cell) {
  if (!cell.ink.isEmpty() && unit == kShinDot) return cell.ink.right() - markInk.right();
  if (!cell.ink.isEmpty() && unit == kSinDot) return cell.ink.left() - markInk.left();
  return (cell.left + cell.right) / 2 - (markInk.left() + markInk.width() / 2);
}

// The cell of the letter a mark at `index` belongs to.
const Cell* OwnerCell(const std::vector<const UnitGlyphs*>& glyphs, const std::vector<Cell>& cells, int index) {
  int count = static_cast<int>(glyphs.size());
  for (int j = index + 1; j < count; ++j)
    if (!glyphs[j]->mark && glyphs[j]->partCount) return &cells[j];
  for (int j = index - 1; j >= 0; --j)
    if (!glyphs[j]->mark && glyphs[j]->partCount) return &cells[j];
  return nullptr;
}

// A dot drawn over a letter clears the letter's ink: the faces place these
// glyphs for their own shaping step, which this drawing leaves out, and a
// shin dot left where its glyph stands sinks into the shin's arm.
qreal MarkBaseline(const QRectF& markInk, char16_t unit, const Cell& cell, qreal y, qreal gap) {
  if (cell.ink.isEmpty() || (unit != kShinDot && unit != kSinDot && unit != kHolam)) return y;
  qreal overlap = markInk.bottom() - (cell.ink.top() - gap);
  return overlap > 0 ? y - qCeil(overlap) : y;
}

// The batch's run for the face, made when it is the first glyph of that face.
GlyphBatch::Run& RunOf(GlyphBatch& batch, const QRawFont& face) {
  for (GlyphBatch::Run& run : batch.runs)
    if (run.face == face) return run;
  batch.runs.push_back(GlyphBatch::Run{face, {}, {}});
  return batch.runs.back();
}

void Place(GlyphBatch& batch, ResolvedFont& font, const GlyphPart& part, const QRectF& ink, const Cell& cell,
           qreal y) {
  const QRawFont& face = font.faces[part.face];
  qreal x = part.mark ? MarkOrigin(ink, part.unit, cell) : cell.left;
  qreal gap = qMax<qreal>(1, qRound(font.pixelSize / 20));
  QPointF origin(x, part.mark ? MarkBaseline(ink, part.unit, cell, y, gap) : y);
  GlyphBatch::Run& run = RunOf(batch, face);
  run.glyphs.push_back(part.glyph);
  run.positions.push_back(origin);
  batch.ink |= ink.translated(origin);
}

}  // namespace

int MeasureGlyphUnits(ResolvedFont& font, const char16_t* units, int count, int maxWidth, int* fitCount) {
  int width = 0;
  int fit = 0;
  bool fitting = true;
  for (int i = 0; i < count; ++i) {
    int advance = GlyphsOfUnit(font, units[i]).advance;
    if (maxWidth >= 0 && width + advance > maxWidth) fitting = false;
    if (fitting) ++fit;
    width += advance;
  }
  if (fitCount) *fitCount = fit;
  return width;
}

int PlaceGlyphUnits(GlyphBatch& batch, ResolvedFont& font, const char16_t* units, int count, int x, int y,
                    int loneLeft, int loneRight) {
  // Kept between calls: a page places thousands of short runs.
  static std::vector<const UnitGlyphs*> glyphs;
  static std::vector<Cell> cells;
  glyphs.resize(count);
  cells.resize(count);
  int pen = x;
  for (int i = 0; i < count; ++i) {
    glyphs[i] = &InkedGlyphsOfUnit(font, units[i]);
    cells[i] = Cell{qreal(pen), qreal(pen + glyphs[i]->advance), glyphs[i]->ink[0].translated(pen, 0)};
    pen += glyphs[i]->advance;
  }
  const Cell lone{qreal(loneLeft), qreal(loneRight), QRectF()};
  for (int i = 0; i < count; ++i) {
    const Cell* own = glyphs[i]->mark ? OwnerCell(glyphs, cells, i) : &cells[i];
    for (int p = 0; p < glyphs[i]->partCount; ++p)
      Place(batch, font, glyphs[i]->parts[p], glyphs[i]->ink[p], own ? *own : lone, y);
  }
  return pen - x;
}

QRect UnderlineArea(const ResolvedFont& font, int x, int y, int width) {
  if (width <= 0) return QRect();
  const QRawFont& face = font.faces[0];
  int offset = qMax(1, qRound(face.underlinePosition()));
  int thickness = qMax(1, qRound(face.lineThickness()));
  return QRect(x, y + offset, width, thickness);
}

}  // namespace dovrel
