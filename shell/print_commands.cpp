// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/print_commands.h"

#include <string>

#include "platform/message_box.h"
#include "shell/host.h"
#include "shell/lesson_title.h"
#include "shell/printed_lessons.h"
#include "shell/studied.h"
#include "textcode/translatable.h"
#include "textcode/utf8.h"
#include "view/article_view.h"

namespace dovrel {

namespace {

// Runs the two commands that put lessons on a printer or into a PDF file. Each needs a lesson on
// screen, lets the host choose the target, ends silently when the user cancels, and passes the
// pages on to the printing routines. Other failures, from a target that could not be had to a
// lesson that could not be laid out, end in one message box.
bool ShowsALesson(const AppState& app) { return app.articleView && app.articleView->text; }

void SayNotWritten(ReaderHost& host, const std::string& reason) {
  std::u16string said;
  // The reason comes in UTF-8 and the message needs UTF-16. An empty reason, or one that does not
  // convert, gives the message without it; otherwise the condition itself has filled said.
  std::u16string message = reason.empty() || !Utf8ToUtf16(reason, &said)
                               ? std::u16string(TRANSLATABLE("Message", "The lessons could not be written to that file"))
                               : MessageWithArguments(TRANSLATABLE("Message", "The lessons could not be written to that file: %1"),
                                                      {said});
  host.Ask(message, kErrorCaption, QuestionButtons::kOk, QuestionIcon::kWarning);
}

}  // namespace

void PrintLesson(AppState& app, ReaderHost& host) {
  if (!ShowsALesson(app)) return;
  bool hidePoints = app.hidePoints == 1;
  PrinterPages printer = host.ChoosePrinter(LessonTitle(app.articleView->text, hidePoints));
  if (printer.choice == PagesChoice::kCancelled) return;
  // Stays empty when the printer gave no pages to print on, so that case reaches the same message
  // as a failed print.
  std::optional<int> pages;
  if (printer.pages) pages = PrintLessonPages(*printer.pages, app.currentLesson, app.font, hidePoints);
  printer.pages.reset();  // the job ends before the question
  if (pages) return;
  host.Ask(TRANSLATABLE("Message", "The lesson could not be printed"), kErrorCaption,
           QuestionButtons::kOk, QuestionIcon::kWarning);
}

void ExportLessonsAsPdf(AppState& app, ReaderHost& host) {
  if (!ShowsALesson(app)) return;
  PdfPages pdf = host.ChoosePdfFile(app.currentLesson, LearnerToday(app));
  if (pdf.choice == PagesChoice::kCancelled) return;
  std::optional<int> pages;
  // Prints the lessons chosen with the file, which need not include the one on screen.
  if (pdf.pages) pages = PrintLessons(*pdf.pages, pdf.lessons.first, pdf.lessons.last, app.font, app.hidePoints == 1);
  // A full disk shows only once the file is ended.
  bool written = pdf.pages && pdf.pages->Finish(&pdf.reason);
  // Both results count: a lesson may fail while the file still ends well, and all lessons may be
  // laid out while ending the file fails.
  if (!pages || !written) SayNotWritten(host, pdf.reason);
}

}  // namespace dovrel
