#include "platform/glyph_runs_qt.h"

#include <QGlyphRun>

#include <vector>

namespace {

// Where a letter stands: its cell and its ink, in run coordinates.
struct Cell {
  qreal left;
  qreal right;
  QRectF ink;
};

struct PlacedRuns {
  std::vector<QList<quint32>> glyphs;
  std::vector<QList<QPointF>> positions;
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

void Place(ResolvedFont& font, PlacedRuns& runs, const GlyphPart& part, const Cell& cell, qreal y) {
  QRectF ink = font.faces[part.face].boundingRect(part.glyph);
  qreal x = part.mark ? MarkOrigin(ink, part.unit, cell) : cell.left;
  runs.glyphs[part.face].push_back(part.glyph);
  qreal gap = qMax<qreal>(1, qRound(font.pixelSize / 20));
  runs.positions[part.face].push_back(QPointF(x, part.mark ? MarkBaseline(ink, part.unit, cell, y, gap) : y));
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

void DrawGlyphUnits(QPainter& painter, ResolvedFont& font, const char16_t* units, int count, int x, int y,
                    int loneLeft, int loneRight) {
  std::vector<const UnitGlyphs*> glyphs(count);
  std::vector<Cell> cells(count);
  int pen = x;
  for (int i = 0; i < count; ++i) {
    glyphs[i] = &GlyphsOfUnit(font, units[i]);
    cells[i] = Cell{qreal(pen), qreal(pen + glyphs[i]->advance), glyphs[i]->baseInk.translated(pen, 0)};
    pen += glyphs[i]->advance;
  }
  const Cell lone{qreal(loneLeft), qreal(loneRight), QRectF()};
  PlacedRuns runs{std::vector<QList<quint32>>(font.faces.size()), std::vector<QList<QPointF>>(font.faces.size())};
  for (int i = 0; i < count; ++i) {
    const Cell* own = glyphs[i]->mark ? OwnerCell(glyphs, cells, i) : &cells[i];
    for (int p = 0; p < glyphs[i]->partCount; ++p) Place(font, runs, glyphs[i]->parts[p], own ? *own : lone, y);
  }
  for (size_t face = 0; face < runs.glyphs.size(); ++face) {
    if (runs.glyphs[face].isEmpty()) continue;
    QGlyphRun run;
    run.setRawFont(font.faces[face]);
    run.setGlyphIndexes(runs.glyphs[face]);
    run.setPositions(runs.positions[face]);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  if (font.underline && pen > x) {
    const QRawFont& face = font.faces[0];
    int offset = qMax(1, qRound(face.underlinePosition()));
    int thickness = qMax(1, qRound(face.lineThickness()));
    painter.fillRect(QRect(x, y + offset, pen - x, thickness), painter.pen().color());
  }
}
