// SPDX-License-Identifier: GPL-3.0-or-later
// A step (one row down, as the Down key takes it) through the largest lesson
// on a 3840 x 2160 window at scale 2: the page painted with erase into the
// window's steps and played onto the window's pixels. Side by side with what
// a Qt developer would write: a label in a scroll area, whose paint is one
// QPainter::drawText of the lesson's whole text, wrapped, over white, moved
// up by the rows scrolled; in the same face at the reader's body size.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "bench/largest_lesson.h"
#include "platform/headless_application.h"
#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/paint.h"
#include "view/reading_text.h"
#include "view/scroll.h"

namespace dovrel {

namespace {

constexpr int kWidth = 1920, kHeight = 1080;  // logical pixels
constexpr double kScale = 2;

// The reader's body face: its size is the line's height, ascent and descent.
QFont BodyFont() {
  QFont font(QString::fromUtf16(kBenchFace));
  font.setPixelSize(100);
  QRawFont probe = QRawFont::fromFont(font);
  font.setPixelSize(static_cast<int>(std::lround(kBenchFontSize * 100 / (probe.ascent() + probe.descent()))));
  return font;
}

void BM_LessonStepVsDrawText(benchmark::State& state) {
  StartHeadlessApplication();
  SetResourceTable(BuiltInResources());
  int lesson = 0;
  LessonText text(LargestLesson(&lesson));
  std::u32string reading;
  if (text) LessonReadingText(text, true, &reading);
  const QString label = QString::fromUcs4(reading.data(), static_cast<qsizetype>(reading.size()));
  Surface* window = CreateWindowSurface();
  ResizeImageSurface(window, kWidth, kHeight, kScale);
  PixelRect area{0, 0, kWidth, kHeight};
  ArticleViewOwner view = CreateArticleView(window, &area, BenchFont(), 100);
  if (!view || !text || LoadViewText(view.get(), std::move(text)) != LayoutResult::kDone ||
      PaintArticleView(view.get(), true) != Painted::kDrawn) {
    state.SkipWithError("no lesson to paint");
    return;
  }
  QImage shown(int(kWidth * kScale), int(kHeight * kScale), QImage::Format_ARGB32_Premultiplied);
  shown.setDevicePixelRatio(kScale);
  QImage peer = shown;
  const QFont font = BodyFont();
  const int row = QFontMetrics(font).lineSpacing();
  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0, peerSeconds = 0;
  int peerRow = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    if (ScrollViewRows(*view, 1, Repaint::kWhenMoved, true) == ScrollOutcome::kUnmoved)
      ScrollViewRows(*view, -view->topRow, Repaint::kWhenMoved, true);  // at the end, back to the top
    {
      QPainter painter(&shown);
      PaintWindowSurface(window, painter, ColourTheme::kDay);
    }
    auto middle = Clock::now();
    peerRow = view->topRow;
    {
      QPainter painter(&peer);
      painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.setLayoutDirection(Qt::RightToLeft);
      painter.translate(0, -peerRow * row);
      painter.drawText(QRect(0, 0, kWidth, 1 << 20), Qt::AlignRight | Qt::TextWordWrap, label);
    }
    auto end = Clock::now();
    oursSeconds += std::chrono::duration<double>(middle - start).count();
    peerSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  double count = static_cast<double>(state.iterations());
  state.counters["lesson"] = lesson;
  state.counters["ours_us"] = 1e6 * oursSeconds / count;
  state.counters["drawText_us"] = 1e6 * peerSeconds / count;
  state.counters["ratio"] = oursSeconds / peerSeconds;
  if (const char* keep = std::getenv("DOVREL_BENCH_PICTURES")) {
    shown.save(QString::fromLocal8Bit(keep) + QStringLiteral("/lesson_step_ours.png"));
    peer.save(QString::fromLocal8Bit(keep) + QStringLiteral("/lesson_step_peer.png"));
  }
  view.reset();
  DestroyImageSurface(window);
}

}  // namespace

BENCHMARK(BM_LessonStepVsDrawText)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace dovrel

BENCHMARK_MAIN();
