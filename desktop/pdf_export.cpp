// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/pdf_export.h"

#include <QDir>
#include <QFileDialog>

#include "desktop/export_range_dialog.h"
#include "platform/paged_output_qt.h"
#include "state/product_names.h"

namespace dovrel {

// Asks for a range of lessons and a file, and opens the PDF output for them. Lesson 12 alone
// suggests lesson-12.pdf, and 12 to 14 lessons-12-14.pdf.
QString SuggestedPdfName(int first, int last) {
  if (first == last) return QStringLiteral("lesson-%1.pdf").arg(first);
  return QStringLiteral("lessons-%1-%2.pdf").arg(first).arg(last);
}

PdfPages ChoosePdfFile(QWidget* parent, uint16_t lesson, int32_t today) {
  PdfPages pdf;
  std::optional<LessonRange> range = ChooseExportRange(parent, lesson, today);
  // Cancelling here or in the file dialog returns the result as it was constructed.
  if (!range) return pdf;
  QString path = QFileDialog::getSaveFileName(parent, ExportRangeDialog::tr("Export as PDF"),
                                              QDir::home().filePath(SuggestedPdfName(range->first, range->last)),
                                              ExportRangeDialog::tr("PDF files (*.pdf)"));
  if (path.isEmpty()) return pdf;
  QByteArray file = path.toLocal8Bit();
  pdf.lessons = *range;
  pdf.pages = OpenPdfOutput(file.constData(), kProgramNameAscii, &pdf.reason);
  // A file that cannot be opened is told apart from a cancelled dialog, with OpenPdfOutput given
  // `reason` to fill.
  pdf.choice = pdf.pages ? PagesChoice::kChosen : PagesChoice::kUnavailable;
  return pdf;
}

}  // namespace dovrel
