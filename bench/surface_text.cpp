// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing pointed text through an image surface the way the article view
// does: every letter and every point alone in its cell, a screenful at a time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/headless_application.h"
#include "platform/image_surface.h"

namespace dovrel {

namespace {

const char16_t kLetters[] = {0x05D1, 0x05E8, 0x05D0, 0x05E9, 0x05D9, 0x05EA, 0xFB31, 0xFB2A, 0x05DC, 0xFB4B};
const char16_t kPoints[] = {0x05B8, 0x05B0, 0, 0x05B4, 0x05B5, 0, 0x05B7, 0, 0x05B6, 0};

constexpr int kWidth = 480;
constexpr int kRows = 24;

// One screen: kRows lines of cells across the width; returns the cells drawn.
int DrawScreen(Surface* surface, const Font& font) {
  const int lineHeight = font.Metrics().height;
  const Colour black = MakeColour(0, 0, 0);
  int cells = 0;
  for (int row = 0; row < kRows; ++row) {
    int x = 0;
    for (int i = 0; x < kWidth; i = (i + 1) % 10) {
      int width = font.Extent(&kLetters[i], 1).width;
      PixelRect cell{x, row * lineHeight, x + width, (row + 1) * lineHeight};
      DrawTextCentred(surface, font, black, cell, &kLetters[i], 1);
      if (kPoints[i]) DrawTextCentred(surface, font, black, cell, &kPoints[i], 1);
      x += width;
      ++cells;
    }
  }
  return cells;
}

void BM_PointedScreen(benchmark::State& state) {
  StartHeadlessApplication();
  double ratio = state.range(0) / 2.0;
  Surface* surface = CreateImageSurface(kWidth, 640, ratio);
  std::unique_ptr<Font> font = MakeFont(surface, FontRequest{20, 400, false, u"", 1488});
  int cells = 0;
  for (auto _ : state) cells += DrawScreen(surface, *font);
  state.counters["cells/s"] = benchmark::Counter(cells, benchmark::Counter::kIsRate);
  font.reset();
  DestroyImageSurface(surface);
}

void BM_MeasureLine(benchmark::State& state) {
  StartHeadlessApplication();
  Surface* surface = CreateImageSurface(10, 10, 1.0);
  std::unique_ptr<Font> font = MakeFont(surface, FontRequest{20, 400, false, u"", 1488});
  std::vector<char16_t> line;
  for (int i = 0; i < 80; ++i) line.push_back(kLetters[i % 10]);
  for (auto _ : state) {
    TextFit fit = font->Fit(line.data(), static_cast<int>(line.size()), 300);
    benchmark::DoNotOptimize(fit.count + fit.width);
  }
  font.reset();
  DestroyImageSurface(surface);
}

}  // namespace

// Pixel ratio in halves: 1 and 2.
BENCHMARK(BM_PointedScreen)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureLine)->Unit(benchmark::kMicrosecond);
}  // namespace dovrel

BENCHMARK_MAIN();
