// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/page_glyph_order_qt.h"

#include <algorithm>
#include <vector>

namespace dovrel {

namespace {

struct Placed {
  qreal line;  // the baseline of the line the glyph belongs to
  bool mark;
  qreal x;
  int index;
};

bool ReadsBefore(const Placed& a, const Placed& b) {
  if (a.line != b.line) return a.line < b.line;
  if (a.mark != b.mark) return !a.mark;
  return a.x < b.x;
}

// A mark (a glyph that does not advance) belongs to the first line whose
// baseline is at or below it: marks are raised above their letter, never
// dropped below its baseline.
void OrderRun(GlyphBatch::Run& run) {
  const qsizetype count = run.glyphs.size();
  QList<QPointF> advances = run.face.advancesForGlyphIndexes(run.glyphs);
  if (advances.size() != count) return;
  std::vector<qreal> baselines;
  for (qsizetype i = 0; i < count; ++i)
    if (advances[i].x() > 0) baselines.push_back(run.positions[i].y());
  std::sort(baselines.begin(), baselines.end());
  std::vector<Placed> placed;
  placed.reserve(count);
  for (qsizetype i = 0; i < count; ++i) {
    const QPointF& at = run.positions[i];
    bool mark = advances[i].x() <= 0;
    qreal line = at.y();
    if (mark) {
      auto below = std::lower_bound(baselines.begin(), baselines.end(), at.y());
      if (below != baselines.end()) line = *below;
    }
    placed.push_back(Placed{line, mark, at.x(), static_cast<int>(i)});
  }
  std::stable_sort(placed.begin(), placed.end(), ReadsBefore);
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(count);
  positions.reserve(count);
  for (const Placed& p : placed) {
    glyphs.push_back(run.glyphs[p.index]);
    positions.push_back(run.positions[p.index]);
  }
  run.glyphs = std::move(glyphs);
  run.positions = std::move(positions);
}

}  // namespace

void OrderGlyphsForReading(PaintOps& ops) {
  for (PaintOp& op : ops.ops)
    if (op.kind == PaintOp::kGlyphs)
      for (GlyphBatch::Run& run : op.runs) OrderRun(run);
}

}  // namespace dovrel
