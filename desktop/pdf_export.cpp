#include "desktop/pdf_export.h"

#include <QDir>
#include <QFileDialog>

#include <memory>

#include "calendar/hebrew_calendar.h"
#include "desktop/export_range_dialog.h"
#include "desktop/question_box.h"
#include "platform/local_date.h"
#include "platform/message_box.h"
#include "platform/paged_output_qt.h"
#include "shell/printed_lessons.h"

namespace {

int32_t Today() {
  LocalDate date = ReadLocalDate();
  return DayNumberFromGregorian(GregorianDate{date.month, date.day, date.year});
}

}  // namespace

QString SuggestedPdfName(int first, int last) {
  if (first == last) return QStringLiteral("lesson-%1.pdf").arg(first);
  return QStringLiteral("lessons-%1-%2.pdf").arg(first).arg(last);
}

void ExportLessonsAsPdf(QWidget* parent, const AppState& app) {
  std::optional<LessonRange> range = ChooseExportRange(parent, app.currentLesson, Today());
  if (!range) return;
  QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Export as PDF"),
                                              QDir::home().filePath(SuggestedPdfName(range->first, range->last)),
                                              QStringLiteral("PDF files (*.pdf)"));
  if (path.isEmpty()) return;
  QByteArray file = path.toLocal8Bit();
  std::unique_ptr<PagedOutput> pdf = OpenPdfOutput(file.constData(), "Dovrel");
  int pages = pdf ? PrintLessons(*pdf, range->first, range->last, app.font, app.hidePoints == 1) : -1;
  pdf.reset();  // the file is complete once its output ends
  if (pages <= 0)
    AskQuestion(parent, u"The lessons could not be written to that file", u"Error",
                kMessageBoxOk | kMessageBoxIconWarning);
}
