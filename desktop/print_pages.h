#pragma once
#include <cstdint>

#include "state/app_state.h"

class QPagedPaintDevice;
class QPainter;

// Lessons onto the pages of a printer or a PDF writer: each laid out at the
// page's width by the view's own layout and painter, into a picture at the
// device's resolution (at most kPrintDotsPerInch), numbered on across lessons.
constexpr int kPrintDotsPerInch = 300;

struct PrintJob {
  QPagedPaintDevice* device;
  QPainter* painter;  // active on device
  int pages = 0;      // printed so far
};

// Adds the lesson's pages, the first on a new page (unless it is the job's
// first). The pages it added; 0 when the lesson cannot be loaded or laid out
// (nothing printed then).
int PrintLessonPages(PrintJob& job, uint16_t lesson, const FontDescription& font, bool hidePoints);

// Lessons first..last as one PDF of A4 pages (a Qt application must
// exist): the pages written, or -1 when the file cannot be written or a
// lesson cannot be printed.
int WriteLessonsPdf(const char* path, uint16_t first, uint16_t last, const FontDescription& font, bool hidePoints);
