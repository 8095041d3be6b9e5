// Laying the largest lesson out with the article view, side by side with
// Qt's QTextLayout breaking the same paragraphs into lines of the same width
// in the same font; and one full repaint of a page.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/headless_application.h"
#include "platform/image_surface.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "textcode/display_text.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/paint.h"

namespace {

constexpr char16_t kFace[] = u"David CLM";
constexpr int kFontSize = 16;
constexpr int kPageHeight = 320;

size_t TextSize(const uint8_t* text) {
  size_t pos = 0;
  while (text[pos]) pos += 2 + std::strlen(reinterpret_cast<const char*>(text + pos + 2)) + 1;
  return pos;
}

// The largest lesson of the cycle, and its number.
uint8_t* LargestLesson(int* number) {
  uint8_t* best = nullptr;
  size_t bestSize = 0;
  for (int n = 1; n <= kLessonCount; ++n) {
    uint8_t* text = LoadPackedText(n, nullptr);
    if (!text) continue;
    size_t size = TextSize(text);
    if (size > bestSize) {
      std::free(best);
      best = text;
      bestSize = size;
      *number = n;
    } else {
      std::free(text);
    }
  }
  return best;
}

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
    int extra = 0;
    char16_t* units = ToDisplayText(body, length, rightToLeft ? kFontBaseUnicode : kFontBaseLatin, false, nullptr, &extra);
    if (rightToLeft) ReverseDisplayText(units, length + extra);  // stored order is visual
    out.push_back(Paragraph{QString::fromUtf16(units, length + extra), rightToLeft});
    std::free(units);
  }
  return out;
}

struct Bench {
  int lesson = 0;
  uint8_t* text = nullptr;
  Surface* surface = nullptr;
  ArticleView* view = nullptr;

  explicit Bench(int width) {
    StartHeadlessApplication();
    SetResourceTable(BuiltInResources());
    FontDescription font{};
    std::memcpy(font.faceName, kFace, sizeof kFace);
    font.size = kFontSize;
    font.fontBase = kFontBaseUnicode;
    text = LargestLesson(&lesson);
    surface = CreateImageSurface(width, kPageHeight, 1.0);
    PixelRect rect{0, 0, width, kPageHeight};
    view = CreateArticleView(surface, &rect, font, 100);
  }
  ~Bench() {
    DestroyArticleView(view);
    DestroyImageSurface(surface);
  }
};

void BM_ViewLayout(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  if (!bench.text || LoadViewText(bench.view, bench.text, true) != 0) {
    state.SkipWithError("no lesson to lay out");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(LoadViewText(bench.view, bench.view->text, false));
  state.counters["lesson"] = bench.lesson;
  state.counters["lines"] = bench.view->lineCount;
  state.SetBytesProcessed(state.iterations() * TextSize(bench.view->text));
}

void BM_QTextLayout(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  if (!bench.text) {
    state.SkipWithError("no lesson to lay out");
    return;
  }
  const qreal width = state.range(0);
  std::vector<Paragraph> paragraphs = Paragraphs(bench.text);
  QFont font(QString::fromUtf16(kFace));
  font.setPixelSize(kFontSize);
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
  std::free(bench.text);
}

void BM_ViewRepaint(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  if (!bench.text || LoadViewText(bench.view, bench.text, true) != 0) {
    state.SkipWithError("no lesson to paint");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(PaintArticleView(bench.view, true));
  state.counters["rows"] = bench.view->paintedRows;
}

BENCHMARK(BM_ViewLayout)->Arg(240)->Arg(480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTextLayout)->Arg(240)->Arg(480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewRepaint)->Arg(240)->Arg(480)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
