// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the largest lesson out with the article view, side by side with two
// peers breaking the same paragraphs into lines of the same width in the same
// font: QTextLayout as a user would call it (which shapes the text), and a
// greedy breaker at the spaces over Qt's own glyph advances (no shaping), the
// fair peer of the view's own breaking. Pages are 240 x 320 and 480 x 640.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <utility>
#include <vector>

#include "bench/largest_lesson.h"
#include "platform/headless_application.h"
#include "platform/image_surface.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "view/article_view.h"
#include "view/layout.h"

namespace dovrel {

namespace {

struct Paragraph {
  QString text;  // in reading order, as Qt takes text
  bool rightToLeft;
};

// The lesson's text paragraphs as Unicode in logical order.
std::vector<Paragraph> Paragraphs(const uint8_t* text) {
  std::vector<Paragraph> out;
  for (size_t pos = 0; text[pos];) {
    uint8_t style = text[pos];
    const uint8_t* body = text + pos + 2;
    int length = static_cast<int>(std::strlen(reinterpret_cast<const char*>(body)));
    pos += 2 + length + 1;
    if ((style & 7) == 7 || length == 0) continue;
    bool rightToLeft = style & kStyleRightToLeft;
    std::u16string units = ToDisplayText(body, length, rightToLeft ? kFontBaseUnicode : kFontBaseLatin, false);
    int count = static_cast<int>(units.size());
    if (rightToLeft) ReverseDisplayText(units.data(), count);  // stored order is visual
    out.push_back(Paragraph{QString::fromUtf16(units.data(), count), rightToLeft});
  }
  return out;
}

struct Bench {
  int lesson = 0;
  LessonText text;
  Surface* surface = nullptr;
  ArticleViewOwner view;

  explicit Bench(int width) {
    StartHeadlessApplication();
    SetResourceTable(BuiltInResources());
    text = LessonText(LargestLesson(&lesson));
    int height = width * 4 / 3;
    surface = CreateImageSurface(width, height, 1.0);
    PixelRect rect{0, 0, width, height};
    view = CreateArticleView(surface, &rect, BenchFont(), 100);
  }
  ~Bench() {
    view.reset();
    DestroyImageSurface(surface);
  }
};

void BM_ViewLayout(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  if (!bench.text || LoadViewText(bench.view.get(), std::move(bench.text)) != LayoutResult::kDone) {
    state.SkipWithError("no lesson to lay out");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(LayOutViewAgain(bench.view.get()));
  state.counters["lesson"] = bench.lesson;
  state.counters["lines"] = bench.view->lines.size();
  state.SetBytesProcessed(state.iterations() * TextSize(bench.view->text));
}

QFont BenchQFont() {
  QFont font(QString::fromUtf16(kBenchFace));
  font.setPixelSize(kBenchFontSize);
  return font;
}

void BM_QTextLayout(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  if (!bench.text) {
    state.SkipWithError("no lesson to lay out");
    return;
  }
  const qreal width = state.range(0);
  std::vector<Paragraph> paragraphs = Paragraphs(bench.text);
  QFont font = BenchQFont();
  int lines = 0;
  for (auto _ : state) {
    lines = 0;
    for (const Paragraph& p : paragraphs) {
      QTextLayout layout(p.text, font);
      QTextOption option;
      option.setTextDirection(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
      }
      layout.endLayout();
    }
  }
  state.counters["lesson"] = bench.lesson;
  state.counters["lines"] = lines;
  state.SetBytesProcessed(state.iterations() * TextSize(bench.text));
}

// Lines of one paragraph broken at the last space that fits, over the
// advances of the face's glyphs for its units.
int GreedyLines(const QRawFont& face, const QString& text, qreal width) {
  QList<quint32> glyphs = face.glyphIndexesForString(text);
  QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
  int lines = 1;
  qreal line = 0, sinceSpace = 0;
  for (qsizetype i = 0; i < advances.size() && i < text.size(); ++i) {
    qreal advance = advances[i].x();
    if (text[i] == u' ') {
      sinceSpace = 0;
    } else {
      sinceSpace += advance;
    }
    line += advance;
    if (line > width) {
      ++lines;
      line = sinceSpace < width ? sinceSpace : advance;
      sinceSpace = line;
    }
  }
  return lines;
}

void BM_GreedyQtAdvances(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  if (!bench.text) {
    state.SkipWithError("no lesson to lay out");
    return;
  }
  const qreal width = state.range(0);
  std::vector<Paragraph> paragraphs = Paragraphs(bench.text);
  QRawFont face = QRawFont::fromFont(BenchQFont());
  int lines = 0;
  for (auto _ : state) {
    lines = 0;
    for (const Paragraph& p : paragraphs) lines += GreedyLines(face, p.text, width);
  }
  state.counters["lesson"] = bench.lesson;
  state.counters["lines"] = lines;
  state.SetBytesProcessed(state.iterations() * TextSize(bench.text));
}

}  // namespace

BENCHMARK(BM_ViewLayout)->Arg(240)->Arg(480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTextLayout)->Arg(240)->Arg(480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GreedyQtAdvances)->Arg(240)->Arg(480)->Unit(benchmark::kMicrosecond);

}  // namespace dovrel

BENCHMARK_MAIN();
