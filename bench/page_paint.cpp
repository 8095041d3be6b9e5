// SPDX-License-Identifier: GPL-3.0-or-later
// One full repaint of the largest lesson's first page through the article
// view, side by side with its floor: one drawGlyphRun per line of the same
// glyphs at the same positions, as a recording of the view's own drawing
// gives them.
#include <benchmark/benchmark.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstring>
#include <map>
#include <vector>

#include "bench/largest_lesson.h"
#include "platform/glyph_runs_qt.h"
#include "platform/headless_application.h"
#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/resources.h"
#include "platform/surface_backend.h"
#include "resources/builtin_resources.h"
#include "store/uncompress.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/paint.h"

namespace dovrel {

namespace {

// Measures as the image surface does and keeps what it would draw, by line.
class RecordingBackend final : public SurfaceBackend {
 public:
  // Ordered by baseline, so the floor is later built from the top of the page down; units drawn on
  // the same baseline share one batch.
  std::map<int, GlyphBatch> lines;  // by baseline

  std::unique_ptr<Font> MakeFont(FontRequest request) override { return std::make_unique<QtFont>(std::move(request)); }
  // The colour is dropped, since the floor is painted in a single black pen; what is kept is which
  // glyphs go where.
  void DrawUnits(const Font& drawn, Colour, const char16_t* units, int count, const PixelRect& cell,
                 bool centred) override {
    ResolvedFont& font = ResolveFont(drawn);
    int width = MeasureGlyphUnits(font, units, count, -1, nullptr);
    int height = font.ascent + font.descent;
    // Centring splits the spare width evenly: a 40-wide text in a cell from 0 to 100 starts at x =
    // 30.
    int x = centred ? (cell.left + cell.right - width) / 2 : cell.left;
    int top = centred ? (cell.top + cell.bottom - height) / 2 : cell.top;
    // The key is the baseline, not the cell's top: a centred cell from 20 to 40 with ascent 12 and
    // descent 4 gives top 22 and baseline 34.
    PlaceGlyphUnits(lines[top + font.ascent], font, units, count, x, top + font.ascent, cell.left, cell.right);
  }
  // Backgrounds, frames and bitmaps leave no record, so the floor holds glyphs alone.
  void Fill(const PixelRect&, Colour) override {}
  void Rectangle(const PixelRect&, Colour, Colour) override {}
  void CopyBitmapBlock(Bitmap*, int, int, int, int) override {}
  int VerticalPixelsPerInch() override { return 96; }
  std::vector<FontFamily> FontFamilies() override { return {}; }
};

// The view owns a copy of the text.
ArticleViewOwner ViewOn(Surface* surface, int width, int height, const uint8_t* text) {
  PixelRect rect{0, 0, width, height};
  ArticleViewOwner view = CreateArticleView(surface, &rect, BenchFont(), 100);
  // TextSize stops at the closing zero without counting it, so the tail is added to copy the
  // ending too; the source must be readable that far.
  size_t size = TextSize(text) + kTextTailZeros;
  // A view that could not be created skips the load and is returned as null, the same answer as a
  // failed load, so the caller needs one test.
  if (view && LoadViewText(view.get(), LessonText(std::vector<uint8_t>(text, text + size))) != LayoutResult::kDone)
    return nullptr;
  return view;
}

// Each iteration repaints the page and then draws its floor; the ratio is of the totals.
void BM_PagePaint(benchmark::State& state) {
  // The resource table has to be set before LargestLesson, which loads every lesson to compare
  // sizes.
  StartHeadlessApplication();
  SetResourceTable(BuiltInResources());
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  int lesson = 0;
  LessonText text(LargestLesson(&lesson));
  Surface* surface = CreateImageSurface(width, height, 1.0);
  ArticleViewOwner view = text ? ViewOn(surface, width, height, text) : nullptr;
  RecordingBackend recorder;
  Surface recording{&recorder};
  ArticleViewOwner recorded = text ? ViewOn(&recording, width, height, text) : nullptr;
  // This single untimed paint is what fills the recorder's lines.
  if (!view || !recorded || PaintArticleView(recorded.get(), true) != Painted::kDrawn) {
    state.SkipWithError("no lesson to paint");
    return;
  }
  // Built ahead of the loop so that the floor's time covers drawing only. A line whose glyphs were
  // placed in several runs gives several entries.
  std::vector<QGlyphRun> floor;
  for (const auto& [baseline, batch] : recorder.lines)
    for (const GlyphBatch::Run& placed : batch.runs) {
      QGlyphRun run;
      run.setRawFont(placed.face);
      run.setGlyphIndexes(placed.glyphs);
      run.setPositions(placed.positions);
      floor.push_back(run);
    }
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  using Clock = std::chrono::steady_clock;
  double viewSeconds = 0, floorSeconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    PaintArticleView(view.get(), true);
    benchmark::DoNotOptimize(ImageOfSurface(surface).constBits());  // every glyph drawn
    auto middle = Clock::now();
    {
      // The painter lives in its own block so that it has ended before the clock is read again.
      QPainter painter(&image);
      painter.fillRect(image.rect(), Qt::white);
      painter.setPen(Qt::black);
      // The recorded positions are already page coordinates, hence the zero origin.
      for (const QGlyphRun& run : floor) painter.drawGlyphRun(QPointF(0, 0), run);
    }
    benchmark::DoNotOptimize(image.constBits());
    auto end = Clock::now();
    viewSeconds += std::chrono::duration<double>(middle - start).count();
    floorSeconds += std::chrono::duration<double>(end - middle).count();
    // Only the view's share is reported as the iteration's time; the floor shows up in the
    // counters.
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  double n = static_cast<double>(state.iterations());
  state.counters["lesson"] = lesson;
  state.counters["rows"] = view->paintedRows;
  // Mean microseconds per repaint: 0.5 seconds over 1000 iterations gives 500.
  state.counters["view_us"] = 1e6 * viewSeconds / n;
  state.counters["floor_us"] = 1e6 * floorSeconds / n;
  state.counters["ratio"] = viewSeconds / floorSeconds;
  // Both views go before the surface is destroyed, as they were created on surfaces they draw to.
  recorded.reset();
  view.reset();
  DestroyImageSurface(surface);
}

}  // namespace

// Arguments are width and height in pixels. Manual time is needed for SetIterationTime to count,
// which keeps the floor out of the reported time.
BENCHMARK(BM_PagePaint)->Args({480, 640})->Args({1920, 1080})->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace dovrel

BENCHMARK_MAIN();
