// SPDX-License-Identifier: GPL-3.0-or-later
// A page of the PDF, as a viewer renders it, has the ink of the screen's
// own render of that page at the same scale: the same words in the same
// places, within antialiasing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <memory>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/paged_output_qt.h"
#include "shell/printed_lessons.h"
#include "tests/pdf_qt/pdf_fixture.h"

namespace dovrel {

namespace {

constexpr int kDotsPerInch = kPdfDotsPerInch;
constexpr double kScale = kDotsPerInch / 96.0;

// Pages painted as the window paints: into an image, the first one kept.
class ScreenPages final : public PagedOutput {
 public:
  ScreenPages(int width, int height)
      : width_(width), height_(height), surface_(CreateImageSurface(width, height, kScale)) {}
  ~ScreenPages() override { DestroyImageSurface(surface_); }
  Surface* PageSurface(int* width, int* height) override {
    *width = width_;
    *height = height_;
    return surface_;
  }
  void EmitPage() override {
    if (pages_++ == 0) first_ = ImageOfSurface(surface_).copy();
  }
  int PagesEmitted() const override { return pages_; }
  void SetTitle(std::u16string_view) override {}
  void AddOutlineEntry(std::u16string_view) override {}
  bool Finish(std::string*) override { return true; }
  const QImage& First() const { return first_; }

 private:
  int width_, height_;
  Surface* surface_;
  QImage first_;
  int pages_ = 0;
};

// Ink (darkness) of each block of the picture, in grey.
std::vector<long> BlockInk(const QImage& picture, int block) {
  QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  int columns = grey.width() / block, rows = grey.height() / block;
  std::vector<long> ink(static_cast<size_t>(columns) * rows, 0);
  for (int y = 0; y < rows * block; ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < columns * block; ++x) ink[(y / block) * columns + x / block] += 255 - line[x];
  }
  return ink;
}

TEST(PrintedInk, APageOfThePdfHasTheInkOfTheScreensRender) {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("page.pdf"));
  QByteArray file = path.toLocal8Bit();
  int width = 0, height = 0;
  {
    std::unique_ptr<PagedOutput> pdf = OpenPdfOutput(file.constData(), "test");
    ASSERT_TRUE(pdf);
    ASSERT_TRUE(pdf->PageSurface(&width, &height));
    ASSERT_TRUE(PrintLessons(*pdf, 63, 63, PinnedFont(), false));
  }
  ScreenPages screen(width, height);
  ASSERT_TRUE(PrintLessons(screen, 63, 63, PinnedFont(), false));
  QImage expected = screen.First();

  // Where the writer's printable area starts on the paper.
  QPdfWriter writer(dir.filePath(QStringLiteral("unused.pdf")));
  writer.setResolution(kDotsPerInch);
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPoint corner = writer.pageLayout().paintRectPixels(kDotsPerInch).topLeft();
  QString prefix = dir.filePath(QStringLiteral("page"));
  Poppler(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(kDotsPerInch), QStringLiteral("-f"), QStringLiteral("1"),
           QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"), QString::number(corner.x()),
           QStringLiteral("-y"), QString::number(corner.y()), QStringLiteral("-W"), QString::number(expected.width()),
           QStringLiteral("-H"), QString::number(expected.height()), QStringLiteral("-gray"), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), path, prefix});
  QImage rendered(prefix + QStringLiteral(".png"));
  ASSERT_EQ(rendered.size(), expected.size());

  // Blocks of four screen pixels: a letter a pixel off shows.
  const int block = qRound(4 * kScale);
  std::vector<long> ours = BlockInk(rendered, block), theirs = BlockInk(expected, block);
  long inkOurs = 0, inkTheirs = 0, full = 255L * block * block;
  int differing = 0, inked = 0;
  for (size_t i = 0; i < ours.size(); ++i) {
    inkOurs += ours[i];
    inkTheirs += theirs[i];
    if (std::max(ours[i], theirs[i]) < full / 20) continue;
    ++inked;
    if (std::abs(ours[i] - theirs[i]) > full / 8) ++differing;
  }
  ASSERT_GT(inked, 1000) << "the page has text";
  EXPECT_NEAR(double(inkOurs) / inkTheirs, 1.0, 0.05) << "as much ink";
  // Antialiasing leaves none; the text a screen pixel off leaves one in seven.
  EXPECT_LT(differing, inked / 100) << differing << " of " << inked << " inked blocks differ";
}

}  // namespace

}  // namespace dovrel
