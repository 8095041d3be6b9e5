// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/face_widths_qt.h"

#include <QList>
#include <QPointF>
#include <QtEndian>
#include <QtMath>

namespace dovrel {

namespace {

// Where the figures lie in the font's tables.
constexpr qsizetype kHeadUnitsPerEm = 18;
constexpr qsizetype kHeadSize = 54;
constexpr qsizetype kHheaMetricCount = 34;
constexpr qsizetype kHheaSize = 36;
constexpr qsizetype kMetricSize = 4;

// Half a pixel within this is taken for a tie.
constexpr qreal kTie = 1e-6;

quint16 Read16(const QByteArray& table, qsizetype at) { return qFromBigEndian<quint16>(table.constData() + at); }

// Tables whose presence lets the engine take widths from other than 'hmtx'.
bool HasOtherWidths(const QRawFont& face) {
  for (const char* tag : {"fvar", "EBLC", "CBLC", "sbix"})
    if (!face.fontTable(tag).isEmpty()) return true;
  return false;
}

}  // namespace

FaceWidths::FaceWidths(const QRawFont& face) {
  if (!face.isValid()) return;
  QByteArray head = face.fontTable("head"), hhea = face.fontTable("hhea");
  if (head.size() < kHeadSize || hhea.size() < kHheaSize || HasOtherWidths(face)) return;
  QByteArray metrics = face.fontTable("hmtx");
  const int count = Read16(hhea, kHheaMetricCount), unitsPerEm = Read16(head, kHeadUnitsPerEm);
  if (count == 0 || unitsPerEm == 0 || metrics.size() < count * kMetricSize) return;
  metrics_ = std::move(metrics);
  metricCount_ = count;
  unitsPerEm_ = unitsPerEm;
}

std::optional<int> FaceWidths::Advance(quint32 glyph, qreal pixelSize) const {
  if (metricCount_ == 0) return std::nullopt;
  // Glyphs past the last metric all take its width.
  const qsizetype metric = qMin<qsizetype>(glyph, metricCount_ - 1);
  const qreal width = qreal(Read16(metrics_, metric * kMetricSize)) * pixelSize / unitsPerEm_;
  if (qAbs(width - qFloor(width) - 0.5) < kTie) return std::nullopt;
  return qRound(width);
}

int GlyphAdvance(const QRawFont& face, const FaceWidths& widths, quint32 glyph) {
  if (std::optional<int> width = widths.Advance(glyph, face.pixelSize())) return *width;
  return qRound(face.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x());
}

}  // namespace dovrel
