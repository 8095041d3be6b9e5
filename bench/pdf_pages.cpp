// SPDX-License-Identifier: GPL-3.0-or-later
// Writing lessons as a PDF: one lesson (63) and the whole cycle's booklet,
// as the print writes them now (the page's drawing steps onto the PDF's
// painter: text and shapes), side by side with the way it wrote them before,
// kept here as the peer: each page painted into a 300-dpi picture and the
// picture put on the page. Sizes of the files and times to write them.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <string>

#include "platform/headless_application.h"
#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/paged_output_qt.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/printed_lessons.h"

using namespace dovrel;

namespace {

constexpr int kPictureDotsPerInch = 300;
constexpr int kScreenDotsPerInch = 96;

// The peer: pages as pictures, as the print made them before.
class PicturePages final : public PagedOutput {
 public:
  explicit PicturePages(const QString& path) : pdf_(path) {
    pdf_.setResolution(kPictureDotsPerInch);
    pdf_.setPageSize(QPageSize(QPageSize::A4));
    painter_.begin(&pdf_);
  }
  ~PicturePages() override {
    if (painter_.isActive()) painter_.end();
    DestroyImageSurface(surface_);
  }
  Surface* PageSurface(int* width, int* height) override {
    *width = pdf_.width() * kScreenDotsPerInch / kPictureDotsPerInch;
    *height = pdf_.height() * kScreenDotsPerInch / kPictureDotsPerInch;
    if (!surface_) surface_ = CreateImageSurface(*width, *height, kPictureDotsPerInch / double(kScreenDotsPerInch));
    return surface_;
  }
  void EmitPage() override {
    if (pages_++ > 0) pdf_.newPage();
    painter_.drawImage(QRectF(0, 0, pdf_.width(), pdf_.height()), ImageOfSurface(surface_));
  }
  int PagesEmitted() const override { return pages_; }
  bool Finish(std::string*) override { return !painter_.isActive() || painter_.end(); }
  void SetTitle(std::u16string_view) override {}
  void AddOutlineEntry(std::u16string_view) override {}

 private:
  QPdfWriter pdf_;
  QPainter painter_;
  Surface* surface_ = nullptr;
  int pages_ = 0;
};

const FontDescription kFont{u"Frank Ruehl CLM", 0, 1488};

struct Written {
  double seconds;
  double bytes;
};

template <typename Open>
Written Write(const QString& path, uint16_t first, uint16_t last, Open open) {
  auto start = std::chrono::steady_clock::now();
  {
    std::unique_ptr<PagedOutput> output = open(path);
    if (!output || !PrintLessons(*output, first, last, kFont, false)) return Written{0, 0};
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Written{seconds, static_cast<double>(QFileInfo(path).size())};
}

std::unique_ptr<PagedOutput> TextPages(const QString& path) {
  QByteArray file = path.toLocal8Bit();
  return OpenPdfOutput(file.constData(), "bench");
}

std::unique_ptr<PagedOutput> Pictures(const QString& path) { return std::make_unique<PicturePages>(path); }

// Each iteration writes the lessons both ways; the counters are the means.
void BM_PdfTextVsPictures(benchmark::State& state, uint16_t first, uint16_t last) {
  SetResourceTable(BuiltInResources());
  QTemporaryDir dir;
  Written ours{0, 0}, peer{0, 0};
  for (auto _ : state) {
    Written text = Write(dir.filePath("text.pdf"), first, last, TextPages);
    Written pictures = Write(dir.filePath("pictures.pdf"), first, last, Pictures);
    if (!text.bytes || !pictures.bytes) {
      state.SkipWithError("a PDF could not be written");
      return;
    }
    ours = Written{ours.seconds + text.seconds, text.bytes};
    peer = Written{peer.seconds + pictures.seconds, pictures.bytes};
    state.SetIterationTime(text.seconds);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["text_ms"] = 1e3 * ours.seconds / n;
  state.counters["pictures_ms"] = 1e3 * peer.seconds / n;
  state.counters["time_ratio"] = ours.seconds / peer.seconds;
  state.counters["text_kB"] = ours.bytes / 1024;
  state.counters["pictures_kB"] = peer.bytes / 1024;
  state.counters["size_ratio"] = ours.bytes / peer.bytes;
}

}  // namespace

BENCHMARK_CAPTURE(BM_PdfTextVsPictures, lesson_63, 63, 63)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PdfTextVsPictures, cycle_1_245, 1, kLessonCount)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  StartHeadlessApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
