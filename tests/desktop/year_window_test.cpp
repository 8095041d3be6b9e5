// SPDX-License-Identifier: GPL-3.0-or-later
// The year, Go to Date, the catch-up bar and the mouse's back button in the desktop host.
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <set>

#include "calendar/hebrew_calendar.h"
#include "desktop/catch_up_bar.h"
#include "desktop/date_dialog.h"
#include "desktop/reader_window.h"
#include "desktop/text_widget.h"
#include "desktop/year_dialog.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/commands.h"
#include "shell/history.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/memory_settings_file.h"

namespace dovrel {

namespace {

// 8 Tevet 5787 (18 December 2026), in a leap year; lessons 1 and 2 studied.
const int32_t kToday = DayNumberFromHebrew(10, 8, 5787);

// The braces zero the record, then the first two slots, lessons 1 and 2, get 1 Tishri 5787 (month
// 7) as their day of study. With kToday as today, lesson 3 on 7 Tishri is left as missed.
LearnerYear YearWithTwoStudied() {
  StudiedYear record{};
  record.hebrewYear = 5787;
  record.studiedOn[0] = record.studiedOn[1] = DayNumberFromHebrew(7, 1, 5787);
  return LearnerYear(record, kToday);
}

// Rows are months counted from Tishri and columns are days less one, so 8 Tevet is row 3, column
// 7. A leap year has thirteen rows, as Adar takes two.
TEST(YearDialog, LaysTheYearOutByMonthAndDayInTheColoursOfTheStates) {
  YearDialog dialog(YearWithTwoStudied(), nullptr);
  QTableWidget* table = dialog.Table();
  ASSERT_EQ(table->rowCount(), 13);
  EXPECT_EQ(table->verticalHeaderItem(0)->text(), "Tishri");
  EXPECT_EQ(table->verticalHeaderItem(5)->text(), "Adar I");
  EXPECT_EQ(table->verticalHeaderItem(6)->text(), "Adar II");
  // Tishri 1 (lesson 1, studied), Tishri 7 (lesson 3, missed), Tevet 8 (today), Tevet 9 (to come).
  const struct {
    int row, column;
    const char* text;
    DayState state;
  } cells[] = {{0, 0, "1", kDayStudied}, {0, 6, "3", kDayMissed}, {3, 7, "63", kDayDue}, {3, 8, "64", kDayFuture}};
  // Collects the four ground colours; a set drops duplicates, so a size of four proves that no two
  // states look alike.
  std::set<QRgb> grounds;
  for (const auto& c : cells) {
    SCOPED_TRACE(c.text);
    QTableWidgetItem* item = table->item(c.row, c.column);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), c.text);
    DayColours colours = ColoursOf(c.state, dialog.palette());
    EXPECT_EQ(item->background().color(), colours.ground);
    EXPECT_EQ(item->foreground().color(), colours.text);
    grounds.insert(colours.ground.rgb());
  }
  EXPECT_EQ(grounds.size(), 4u);
  // Column 29 is day 30. A month of 29 days still has an item there, but one without flags, so it
  // can be neither selected nor opened.
  EXPECT_EQ(table->item(3, 29)->flags(), Qt::NoItemFlags);  // no 30 Tevet
  EXPECT_EQ(table->currentRow(), 3);
  EXPECT_EQ(table->currentColumn(), 7);
}

TEST(YearDialog, ArrowsMoveAndEnterOpensAndAClickOpens) {
  {
    YearDialog dialog(YearWithTwoStudied(), nullptr);
    dialog.show();
    // The table starts on today, row 3, column 7: Right goes to 9 Tevet, and Down keeps the day
    // and moves on a month.
    QTest::keyClick(dialog.Table(), Qt::Key_Right);
    QTest::keyClick(dialog.Table(), Qt::Key_Down);  // 9 Shevat
    QTest::keyClick(dialog.Table(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Picked(), 85);
  }
  YearDialog dialog(YearWithTwoStudied(), nullptr);
  dialog.show();
  QTableWidget* table = dialog.Table();
  // The item's rectangle is in the viewport's coordinates, so the click goes to the viewport and
  // not to the table around it.
  QRect cell = table->visualItemRect(table->item(0, 9));  // 10 Tishri
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(dialog.Picked(), 6);
}

TEST(DateDialog, AHebrewDateOpensItsLessonAndADayWithoutOneOffersTheNearest) {
  DateDialog dialog(kToday, nullptr);
  EXPECT_EQ(dialog.Picked(), 63);  // the civil calendar on today
  dialog.Tabs()->setCurrentIndex(1);
  EXPECT_EQ(dialog.HebrewYear()->value(), 5787);
  EXPECT_NE(dialog.HebrewMonth()->findText("Adar I"), -1);
  EXPECT_NE(dialog.HebrewMonth()->findText("Adar II"), -1);
  // Chosen by month number and not by position, since the list has one more entry in a leap year
  // and positions after Adar shift.
  dialog.HebrewMonth()->setCurrentIndex(dialog.HebrewMonth()->findData(kAdarII));
  dialog.HebrewDay()->setValue(26);
  EXPECT_EQ(dialog.Picked(), 122);
  // Only the year is changed: 26 Adar II 5787 was lesson 122, and 26 Adar 5786 is lesson 118.
  dialog.HebrewYear()->setValue(5786);  // a common year: Adar II becomes Adar
  EXPECT_EQ(dialog.HebrewMonth()->findText("Adar II"), -1);
  EXPECT_EQ(dialog.HebrewMonth()->currentData().toInt(), kAdar);
  EXPECT_EQ(dialog.Picked(), 118);
  dialog.HebrewMonth()->setCurrentIndex(dialog.HebrewMonth()->findData(10));
  dialog.HebrewDay()->setValue(30);  // no 30 Tevet
  // The lookup reports that the day has no lesson, yet Picked still gives a lesson to open, 79,
  // and the answer names its date.
  EXPECT_EQ(dialog.Lookup().result, kDateNoLesson);
  EXPECT_EQ(dialog.Picked(), 79);
  EXPECT_TRUE(dialog.Answer()->text().contains("1 Shevat 5786"));
}

TEST(CatchUpBar, SaysHowManyOpensTheOldestAndOnceDismissedStaysAway) {
  // Declared before the bar, so destroyed after it: a Qt parent that went first would delete a
  // child that lives on the stack.
  QWidget window;
  int opened = 0;
  CatchUpBar bar(&window, [&opened] { ++opened; });
  window.show();
  bar.SetCount(3);
  EXPECT_EQ(bar.Text(), "3 lessons to catch up");
  EXPECT_TRUE(bar.isVisible());
  bar.SetCount(1);
  EXPECT_EQ(bar.Text(), "1 lesson to catch up");
  // The action at index 1 opens the oldest lesson; the last action dismisses the bar.
  bar.actions()[1]->trigger();
  EXPECT_EQ(opened, 1);
  // A count of zero merely hides the bar. Dismissal lasts: after it, a new count of 2 no longer
  // brings the bar up.
  bar.SetCount(0);
  EXPECT_FALSE(bar.isVisible());
  bar.SetCount(2);
  bar.actions().back()->trigger();
  EXPECT_FALSE(bar.isVisible());
  bar.SetCount(2);
  EXPECT_FALSE(bar.isVisible());
}

// Gives each test a whole reader window, started on in-memory settings and already exposed, so
// that keys and clicks take the same path as a reader's.
class YearWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
    // Takes the window by reference, so it must run before the window is destroyed.
    OnDestroy(app_, *window_);
    window_.reset();
  }
  InstalledMemoryFile settings_;
  AppState app_;
  std::unique_ptr<ReaderWindow> window_;
};

TEST_F(YearWindowTest, TheCatchUpBarStandsOverTheTextAndItsButtonOpensTheOldest) {
  window_->ShowCatchUp(0);
  EXPECT_EQ(window_->CatchUp(), nullptr);  // never made for nothing
  window_->ShowCatchUp(3);
  ASSERT_NE(window_->CatchUp(), nullptr);
  // Lets pending events run, so that the layout has placed the new bar before its geometry is
  // read.
  QTest::qWait(0);
  EXPECT_TRUE(window_->CatchUp()->isVisible());
  // The text area's top is mapped to the window's coordinates, the ones the bar's geometry is in.
  // Together the two checks fix the order from the top: tool bar, catch-up bar, text.
  EXPECT_LE(window_->CatchUp()->geometry().bottom(), window_->Text()->mapTo(window_.get(), QPoint(0, 0)).y());
  EXPECT_GT(window_->CatchUp()->geometry().top(), window_->Bar().bar->geometry().top());
}

TEST_F(YearWindowTest, CtrlMTurnsTheStudiedMarkOverOnTheMenuItem) {
  QAction* mark = window_->Bar().actions.at(kCommandMarkStudied);
  ASSERT_TRUE(mark->isCheckable());
  // Compared with its own earlier value, so the test holds whether or not the lesson starts out
  // marked; the second key press restores it.
  const bool before = mark->isChecked();
  QTest::keyClick(window_->Text(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_NE(mark->isChecked(), before);
  QTest::keyClick(window_->Text(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(mark->isChecked(), before);
}

TEST_F(YearWindowTest, TheMouseBackAndForwardButtonsGoBackAndForward) {
  // Two jumps put lesson 10 behind lesson 20 in the history. Back then lands on 10 and Forward on
  // 20, first by mouse, then by Alt with the arrows. A press is enough; no release is sent.
  JumpToLesson(app_, *window_, 10);
  JumpToLesson(app_, *window_, 20);
  QTest::mousePress(window_->Text(), Qt::BackButton);
  EXPECT_EQ(app_.currentLesson, 10);
  QTest::mousePress(window_->Text(), Qt::ForwardButton);
  EXPECT_EQ(app_.currentLesson, 20);
  QTest::keyClick(window_->Text(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(app_.currentLesson, 10);
  QTest::keyClick(window_->Text(), Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(app_.currentLesson, 20);
}

}  // namespace

}  // namespace dovrel
