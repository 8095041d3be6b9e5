// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export as PDF: the range dialog shows and returns the lessons each
// choice takes, and the menu item writes the chosen lessons to the chosen file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "calendar/hebrew_calendar.h"
#include "desktop/export_range_dialog.h"
#include "desktop/pdf_export.h"
#include "desktop/reader_window.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/commands.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/memory_settings_file.h"

namespace dovrel {

namespace {

// Two tests cover the export: the range dialog on its own, then the whole path from the menu
// action through two modal dialogs to the bytes of the file. The dialog test keeps one dialog
// throughout, so each step starts from the choice and the spin box values the step before left
// behind. In the reader test the dialogs run their event loops inside trigger(), so the answers
// must be queued with WhenModal beforehand.
const int32_t kTevet8 = DayNumberFromGregorian(GregorianDate{12, 18, 2026});  // lesson 63

QString Label(const ExportRangeDialog& dialog, RangeChoice choice) {
  return dialog.Choices()->button(static_cast<int>(choice))->text();
}

TEST(ExportRangeDialog, EachChoiceShowsAndGivesItsLessons) {
  SetResourceTable(BuiltInResources());
  ExportRangeDialog dialog(nullptr, 63, kTevet8);
  EXPECT_EQ(Label(dialog, RangeChoice::kThisLesson), QStringLiteral("This lesson (lesson 63)"));
  EXPECT_EQ(Label(dialog, RangeChoice::kThisWeek), QStringLiteral("This week (lessons 60-64)"));
  EXPECT_TRUE(Label(dialog, RangeChoice::kThisMonth).startsWith(QStringLiteral("This month (lessons ")));
  EXPECT_EQ(dialog.Chosen(), (LessonRange{63, 63})) << "this lesson by default";
  dialog.Choices()->button(static_cast<int>(RangeChoice::kThisWeek))->click();
  EXPECT_EQ(dialog.Chosen(), (LessonRange{60, 64}));

  // The week was chosen, yet From still holds 63: clicking a fixed choice did not write 60 into
  // it, so the typed range comes out as 63 to 70.
  dialog.To()->setValue(70);
  EXPECT_EQ(dialog.Choices()->checkedId(), static_cast<int>(RangeChoice::kTyped)) << "typing chooses the typed range";
  EXPECT_EQ(dialog.Chosen(), (LessonRange{63, 70}));
  dialog.From()->setValue(80);
  EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "80 to 70 is no range";
  // A fixed choice does not depend on the spin boxes, so OK comes back although they still hold 80
  // and 70.
  dialog.Choices()->button(static_cast<int>(RangeChoice::kThisLesson))->click();
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  EXPECT_EQ(SuggestedPdfName(63, 63), QStringLiteral("lesson-63.pdf"));
  EXPECT_EQ(SuggestedPdfName(5, 7), QStringLiteral("lessons-5-7.pdf"));
}

// Answers the next modal dialog once it is up.
void WhenModal(std::function<void(QWidget*)> answer) {
  // With no modal widget up yet, the wait starts over, every 20 ms. The answer is captured by
  // value because the timer fires after this function has returned.
  QTimer::singleShot(20, [answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) answer(modal);
    else WhenModal(answer);
  });
}

TEST(ExportFromTheReader, TheMenuItemWritesTheChosenLessons) {
  SetResourceTable(BuiltInResources());
  InstalledMemoryFile settings;
  AppState app;
  app = BeginStartup(settings.store, StartOn::kRememberedLesson);
  LoadStartupSettings(app);
  auto window = std::make_unique<ReaderWindow>(app);
  window->resize(480, 360);
  window->Create();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("lessons-5-7.pdf"));  // the name offered
  bool sawRange = false, sawFile = false;
  WhenModal([&](QWidget* modal) {
    auto* range = dynamic_cast<ExportRangeDialog*>(modal);
    sawRange = range != nullptr;
    if (!range) {
      modal->close();
      return;
    }
    range->From()->setValue(5);
    range->To()->setValue(7);
    // Queued before the click that ends the range dialog, so that a watcher is already waiting
    // when the file dialog opens.
    WhenModal([&](QWidget* next) {
      auto* files = qobject_cast<QFileDialog*>(next);
      sawFile = files != nullptr;
      if (!files) {
        next->close();
        return;
      }
      // Just the directory changes; the file name stays as offered, which is why the result is
      // looked for under that name.
      files->setDirectory(dir.path());
      // QFileDialog::accept() is protected, but QDialog's is public. The call is virtual, so the
      // file dialog's own version still runs.
      static_cast<QDialog*>(files)->accept();
    });
    range->OkButton()->click();
  });
  // Returns once the dialogs are done, so both flags are settled when they are checked.
  window->Bar().actions.at(kCommandExportPdf)->trigger();
  EXPECT_TRUE(sawRange);
  EXPECT_TRUE(sawFile);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the file was written";
  QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // "Lessons 5-7" as the PDF's title, in UTF-16.
  EXPECT_TRUE(pdf.contains("/Title <FEFF004C006500730073006F006E007300200035002D0037>"));
  EXPECT_TRUE(pdf.contains("/PageMode /UseOutlines"));

  // Takes the window by reference, so it has to come before the reset.
  OnDestroy(app, *window);
  window.reset();
}

}  // namespace

}  // namespace dovrel
