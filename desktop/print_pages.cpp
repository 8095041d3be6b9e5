/*
 * Prints lessons by laying each one out in screen pixels, painting a page at a time into one
 * picture and drawing that picture over the whole device page. WriteLessonsPdf sets up the PDF
 * device and calls PrintLessonPages lesson by lesson; the PrintJob they share carries the page
 * number on from one to the next.
 */
#include "desktop/print_pages.h"

#include <QPagedPaintDevice>
#include <QPageSize>
#include <QPdfWriter>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "store/packed_text.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/printed_page.h"

namespace {

constexpr int kScreenDotsPerInch = 96;

// The page in the screen's pixels, so that the text has the size it has in
// the window; the picture's pixel ratio brings the device's resolution.
struct PageGeometry {
  int width, height;
  double ratio;
};

// A device 4800 dots wide at 600 dpi gives 4800 * 96 / 600 = 768 pixels, with the ratio held to
// 300 / 96 = 3.125. The floor of 1 keeps a reported resolution of 0 from dividing by zero.
PageGeometry GeometryOf(const QPagedPaintDevice& device) {
  int dpi = std::max(1, device.logicalDpiX());
  double ratio = std::min(dpi, kPrintDotsPerInch) / double(kScreenDotsPerInch);
  return PageGeometry{device.width() * kScreenDotsPerInch / dpi, device.height() * kScreenDotsPerInch / dpi, ratio};
}

}  // namespace

int WriteLessonsPdf(const char* path, uint16_t first, uint16_t last, const FontDescription& font, bool hidePoints) {
  QPdfWriter writer(QString::fromLocal8Bit(path));
  writer.setResolution(kPrintDotsPerInch);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setCreator(QStringLiteral("dovrel-tool print"));
  QPainter painter;
  if (!painter.begin(&writer)) return -1;
  PrintJob job{&writer, &painter};
  bool ok = true;
  // An int counter, as a uint16_t would wrap and never pass a `last` of 65535.
  for (int lesson = first; ok && lesson <= last; ++lesson)
    ok = PrintLessonPages(job, static_cast<uint16_t>(lesson), font, hidePoints) > 0;
  painter.end();
  return ok ? job.pages : -1;
}

int PrintLessonPages(PrintJob& job, uint16_t lesson, const FontDescription& font, bool hidePoints) {
  PageGeometry page = GeometryOf(*job.device);
  if (page.height <= kPageNumberBand) return 0;
  int error = 0;
  uint8_t* text = LoadPackedText(lesson, &error);
  if (!text) return 0;
  Surface* surface = CreateImageSurface(page.width, page.height, page.ratio);
  PixelRect rect{0, 0, page.width, page.height - kPageNumberBand};
  ArticleView* view = surface ? CreateArticleView(surface, &rect, font, 100) : nullptr;
  int added = 0;
  if (view) SetViewHidePoints(view, hidePoints);
  if (view && LoadViewText(view, text, true) == 0) {
    // `start` is the row the next page begins with; a negative one ends the lesson, and that page
    // is not counted in `added`.
    for (int start = 0; start < view->rowCount; ++added) {
      if (job.pages > 0) job.device->newPage();
      start = PaintPrintedPage(view, start, ++job.pages);
      if (start < 0) break;
      job.painter->drawImage(QRectF(0, 0, job.device->width(), job.device->height()), ImageOfSurface(surface));
    }
  }
  // Has to come before the view is destroyed, since it reads view->text.
  if (!view || view->text != text) std::free(text);  // a refused text stays ours
  DestroyArticleView(view);
  DestroyImageSurface(surface);
  return added;
}
