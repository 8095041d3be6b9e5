// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paint_ops_qt.h"

#include <QGlyphRun>

#include <algorithm>

#include "platform/night_image_qt.h"
#include "platform/vector_state_qt.h"

namespace dovrel {

namespace {

int GlyphCount(const std::vector<GlyphBatch::Run>& runs) {
  int count = 0;
  for (const GlyphBatch::Run& run : runs) count += static_cast<int>(run.glyphs.size());
  return count;
}

// Runs of one face stay one run, so a page costs a call per face.
void JoinRuns(std::vector<GlyphBatch::Run>& into, std::vector<GlyphBatch::Run>& from) {
  for (GlyphBatch::Run& run : from) {
    auto same = std::find_if(into.begin(), into.end(), [&](const GlyphBatch::Run& r) { return r.face == run.face; });
    if (same == into.end()) {
      into.push_back(std::move(run));
    } else {
      same->glyphs.append(run.glyphs);
      same->positions.append(run.positions);
    }
  }
}

}  // namespace

void AddGlyphs(PaintOps& ops, GlyphBatch& batch) {
  if (batch.runs.empty()) return;
  ops.glyphs += GlyphCount(batch.runs);
  QRect ink = batch.ink.toAlignedRect().adjusted(-1, -1, 1, 1);  // antialiasing reaches a pixel past the ink
  if (!ops.ops.empty() && ops.ops.back().kind == PaintOp::kGlyphs && ops.ops.back().colour == batch.colour) {
    PaintOp& last = ops.ops.back();
    JoinRuns(last.runs, batch.runs);
    last.area |= ink;
  } else {
    ops.ops.push_back(PaintOp{PaintOp::kGlyphs, batch.colour, ink, std::move(batch.runs), {}, {}});
  }
  batch.runs.clear();
  batch.ink = QRectF();
}

// Glyphs whose ink reaches this little past a fill count as hidden by it: a
// letter at the text's edge overhangs into the margin, and what a page left
// there would otherwise be kept, page after page.
constexpr int kOverhang = 2;

void AddFill(PaintOps& ops, const QRect& area, const QColor& colour) {
  if (area.isEmpty()) return;
  const QRect reach = area.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
  auto hidden = [&](const PaintOp& op) { return (op.kind == PaintOp::kGlyphs ? reach : area).contains(op.area); };
  for (const PaintOp& op : ops.ops)
    if (op.kind == PaintOp::kGlyphs && hidden(op)) ops.glyphs -= GlyphCount(op.runs);
  ops.ops.erase(std::remove_if(ops.ops.begin(), ops.ops.end(), hidden), ops.ops.end());
  ops.ops.push_back(PaintOp{PaintOp::kFill, colour, area, {}, {}, {}});
}

void AddPicture(PaintOps& ops, const QImage& picture, const QRect& source, const QRect& target) {
  ops.ops.push_back(PaintOp{PaintOp::kPicture, {}, target, {}, picture, source});
}

void PlayOps(QPainter& painter, const PaintOps& ops, ColourTheme theme) {
  for (const PaintOp& op : ops.ops) {
    QColor colour = ThemedColour(op.colour, theme);
    switch (op.kind) {
      case PaintOp::kFill: painter.fillRect(op.area, colour); break;
      case PaintOp::kPicture:
        painter.drawImage(op.area, ThemedImage(op.picture, theme), op.source);
        break;
      case PaintOp::kGlyphs:
        painter.setPen(colour);
        ClearUpperVectorHalves();
        for (const GlyphBatch::Run& placed : op.runs) {
          QGlyphRun run;
          run.setRawFont(placed.face);
          run.setGlyphIndexes(placed.glyphs);
          run.setPositions(placed.positions);
          painter.drawGlyphRun(QPointF(0, 0), run);
        }
        break;
    }
  }
}

void ClearOps(PaintOps& ops) {
  ops.ops.clear();
  ops.glyphs = 0;
}

}  // namespace dovrel
