#include "desktop/pdf_export.h"

#include <QDir>
#include <QFileDialog>

#include <memory>
#include <string>

#include "desktop/export_range_dialog.h"
#include "desktop/question_box.h"
#include "platform/message_box.h"
#include "textcode/translatable.h"
#include "platform/paged_output_qt.h"
#include "shell/printed_lessons.h"
#include "shell/studied.h"

QString SuggestedPdfName(int first, int last) {
  if (first == last) return QStringLiteral("lesson-%1.pdf").arg(first);
  return QStringLiteral("lessons-%1-%2.pdf").arg(first).arg(last);
}

void ExportLessonsAsPdf(QWidget* parent, const AppState& app) {
  std::optional<LessonRange> range = ChooseExportRange(parent, app.currentLesson, LearnerToday(app));
  if (!range) return;
  QString path = QFileDialog::getSaveFileName(parent, ExportRangeDialog::tr("Export as PDF"),
                                              QDir::home().filePath(SuggestedPdfName(range->first, range->last)),
                                              ExportRangeDialog::tr("PDF files (*.pdf)"));
  if (path.isEmpty()) return;
  QByteArray file = path.toLocal8Bit();
  std::string reason;
  std::unique_ptr<PagedOutput> pdf = OpenPdfOutput(file.constData(), "Dovrel", &reason);
  int pages = pdf ? PrintLessons(*pdf, range->first, range->last, app.font, app.hidePoints == 1) : -1;
  // A full disk shows only once the file is ended.
  bool written = pdf && pdf->Finish(&reason);
  if (pages <= 0 || !written) {
    std::u16string message = reason.empty()
                                 ? std::u16string(TRANSLATABLE("Message", "The lessons could not be written to that file"))
                                 : MessageWithArguments(TRANSLATABLE("Message", "The lessons could not be written to that file: %1"),
                                                        {QString::fromStdString(reason).toStdU16String()});
    AskQuestion(parent, message, kErrorCaption, kMessageBoxOk | kMessageBoxIconWarning);
  }
}
