// SPDX-License-Identifier: GPL-3.0-or-later
// The comforts in the real window, offscreen: night colours on screen, the
// clipboard, Space, Ctrl with the wheel, the right-click menu, the window's
// place and least size, and the printed PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

#include "desktop/command_bar.h"
#include "desktop/reader_window.h"
#include "desktop/text_widget.h"
#include "desktop/window_geometry.h"
#include "platform/paged_output_qt.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/command_table.h"
#include "shell/commands.h"
#include "shell/printed_lessons.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/memory_settings_file.h"
#include "view/reading_text.h"
#include "view/article_view.h"

namespace dovrel {

namespace {

class ComfortsWindow : public ::testing::Test {
 protected:
  void Open() {
    SetResourceTable(BuiltInResources());
    app_ = BeginStartup(settings_.store, StartOn::kRememberedLesson);
    LoadStartupSettings(app_);
    window_ = std::make_unique<ReaderWindow>(app_);
    window_->resize(480, 360);
    window_->Create();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  void TearDown() override {
    if (window_) OnDestroy(app_, *window_);
    window_.reset();
    // The run's end asked the loop to exit; a run of the main loop takes
    // that request, so that it cannot end a later test's dialog.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  void Run(uint16_t command) { window_->Bar().actions.at(command)->trigger(); }
  // The text area's paper, where no text stands: its bottom right corner.
  QColor Paper() {
    QImage shot = window_->Text()->grab().toImage();
    return shot.pixelColor(shot.width() - 2, shot.height() - 2);
  }
  void Wheel(QPoint angle, Qt::KeyboardModifiers modifiers) {
    QPointF at(10, 10);
    QWheelEvent event(at, window_->Text()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window_->Text(), &event);
  }

  InstalledMemoryFile settings_;
  AppState app_;
  std::unique_ptr<ReaderWindow> window_;
};

TEST_F(ComfortsWindow, NightModeDarkensThePaperAndBackAgain) {
  Open();
  EXPECT_EQ(Paper(), QColor(Qt::white));
  Run(kCommandNightMode);
  EXPECT_EQ(window_->Text()->Theme(), ColourTheme::kNight);
  EXPECT_LT(Paper().lightness(), 40);
  Run(kCommandNightMode);
  EXPECT_EQ(Paper(), QColor(Qt::white)) << "off, the picture is the day's again";
}

TEST_F(ComfortsWindow, CopyPutsTheLessonsReadingTextOnTheClipboard) {
  Open();
  QGuiApplication::clipboard()->clear();
  Run(kCommandCopy);
  std::u32string expected;
  ASSERT_TRUE(LessonReadingText(app_.articleView->text, true, &expected));
  QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied, QString::fromUcs4(expected.data(), static_cast<qsizetype>(expected.size())));
  EXPECT_GT(copied.count('\n'), 3);
}

TEST_F(ComfortsWindow, SpacePagesAndCtrlWithTheWheelZooms) {
  Open();
  QTest::keyClick(window_->Text(), Qt::Key_Space);
  int page = app_.articleView->topRow;
  EXPECT_GT(page, 3);
  QTest::keyClick(window_->Text(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_LT(app_.articleView->topRow, page);  // a page back, as long as the page there

  Wheel(QPoint(0, 120), Qt::ControlModifier);
  EXPECT_EQ(app_.font.size, 18);
  Wheel(QPoint(0, -240), Qt::ControlModifier);
  EXPECT_EQ(app_.font.size, 14);
}

TEST_F(ComfortsWindow, TheRightClickMenuCarriesTheTablesCommands) {
  Open();
  std::unique_ptr<QMenu> menu(BuildContextMenu(window_->Bar(), nullptr));
  QList<QAction*> items = menu->actions();
  auto table = ContextMenuItems();
  ASSERT_EQ(items.size(), static_cast<qsizetype>(table.size()));
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    if (table[i].command)
      EXPECT_EQ(items[i], window_->Bar().actions.at(table[i].command));
    else
      EXPECT_TRUE(items[i]->isSeparator());
  }
}

TEST_F(ComfortsWindow, TheWindowKeepsALeastSizeAndItsPlaceComesBack) {
  Open();
  window_->resize(1, 1);
  QTest::qWait(20);
  EXPECT_GE(window_->width(), 160);
  EXPECT_GT(window_->Text()->height(), 40) << "a few rows of text below the bar";

  window_->resize(500, 400);
  window_->move(30, 40);
  QTest::qWait(20);
  WindowPlacement place = PlacementOf(*window_, WindowPlacement{});
  EXPECT_EQ(place.width, 500);
  EXPECT_EQ(place.height, 400);
  EXPECT_EQ(place.maximized, 0);

  // On a screen that is gone: centred on the one there is, held to its size.
  QMainWindow other;
  other.setMinimumSize(MinimumWindowSize(*window_));
  QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_TRUE(RestoreWindowPlacement(other, WindowPlacement{area.right() + 5000, 0, 300, 99999, 1}));
  EXPECT_EQ(other.height(), area.height());
  EXPECT_EQ(other.geometry().center().x(), area.center().x());
  EXPECT_TRUE(other.windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(RestoreWindowPlacement(other, WindowPlacement{}));
}

// Lessons first..last as one PDF, as `dovrel-tool print` writes it: its
// pages, or -1.
int WriteLessonsPdf(const char* path, uint16_t first, uint16_t last, const FontDescription& font, bool hidePoints) {
  std::unique_ptr<PagedOutput> pdf = OpenPdfOutput(path, nullptr);
  return pdf ? PrintLessons(*pdf, first, last, font, hidePoints).value_or(-1) : -1;
}

// The PDF holds one page for each the layout gives, across lessons too.
TEST_F(ComfortsWindow, ThePdfHasThePagesTheLayoutGives) {
  SetResourceTable(BuiltInResources());
  QTemporaryDir dir;
  auto pagesIn = [](const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray pdf = file.readAll();
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
  };
  FontDescription font{{}, 0, 1488};
  std::string one = dir.filePath("one.pdf").toStdString(), three = dir.filePath("three.pdf").toStdString();
  int pages = WriteLessonsPdf(one.c_str(), 1, 1, font, false);
  EXPECT_GE(pages, 1);
  EXPECT_EQ(pagesIn(QString::fromStdString(one)), pages);
  int booklet = WriteLessonsPdf(three.c_str(), 1, 3, font, false);
  EXPECT_EQ(booklet, pages + WriteLessonsPdf(one.c_str(), 2, 2, font, false) +
                         WriteLessonsPdf(one.c_str(), 3, 3, font, false));
  EXPECT_EQ(pagesIn(QString::fromStdString(three)), booklet);
  EXPECT_EQ(WriteLessonsPdf("/nonexistent/dir/x.pdf", 1, 1, font, false), -1);
}

}  // namespace

}  // namespace dovrel
