// SPDX-License-Identifier: GPL-3.0-or-later
// The text area as assistive technology reads it, and selecting in it with
// the mouse.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <cstring>
#include <memory>

#include "desktop/reader_window.h"
#include "desktop/text_widget.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/commands.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/memory_settings_file.h"
#include "view/article_view.h"
#include "view/reading_text.h"

namespace dovrel {

namespace {

// Runs a shown reader window and compares what its text area tells assistive technology with the
// lesson held in the application state. The fixture starts on in-memory settings, creates the
// window and asks Qt for the text widget's accessible interface; the tests read text, cells and
// selection through it while they send mouse, key and command input. Expected text comes from
// converting the lesson's bytes to a string. Window and tests share one AppState, so a command's
// effect can be read from both sides.
QString ReadingText(const uint8_t* text) {
  std::u32string unicode;
  EXPECT_TRUE(LessonReadingText(text, true, &unicode));
  return QString::fromUcs4(unicode.data(), static_cast<qsizetype>(unicode.size()));
}

class TextAccessibleTest : public ::testing::Test {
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
    accessible_ = QAccessible::queryAccessibleInterface(window_->Text());
    // A fatal failure in SetUp keeps the test body from running, so the tests use both interfaces
    // without checking them again.
    ASSERT_NE(accessible_, nullptr);
    ASSERT_NE(accessible_->textInterface(), nullptr);
  }
  void TearDown() override {
    // Needs the live window, so it comes before the reset. TearDown runs even when an ASSERT in
    // SetUp has failed, by which time the window already exists.
    OnDestroy(app_, *window_);
    window_.reset();
  }
  QAccessibleTextInterface* Text() { return accessible_->textInterface(); }

  InstalledMemoryFile settings_;
  AppState app_;
  std::unique_ptr<ReaderWindow> window_;
  // Borrowed: Qt's accessibility cache owns the interface and drops it with the widget, so it is
  // not deleted here and is dead once window_ is reset.
  QAccessibleInterface* accessible_ = nullptr;
};

TEST_F(TextAccessibleTest, ADocumentNamedByTheTitleHoldingTheLessonsReadingText) {
  EXPECT_EQ(accessible_->role(), QAccessible::Document);
  EXPECT_TRUE(accessible_->state().readOnly);
  QString text = ReadingText(app_.articleView->text);
  EXPECT_EQ(Text()->characterCount(), text.size());
  EXPECT_EQ(Text()->text(0, Text()->characterCount()), text);
  EXPECT_FALSE(accessible_->text(QAccessible::Name).isEmpty());
  EXPECT_TRUE(text.startsWith(accessible_->text(QAccessible::Name) + "\n")) << "the first heading";
  EXPECT_EQ(Text()->cursorPosition(), 0) << "the first letter on screen";
  EXPECT_EQ(Text()->selectionCount(), 0);
}

TEST_F(TextAccessibleTest, CharacterCellsLieInTheWidgetAndLeadBackToTheirCharacter) {
  QWidget* widget = window_->Text();
  // Character cells come in screen coordinates, so the widget's area is mapped to the screen
  // before the two are compared.
  QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  int inside = 0;
  for (int i = 0; i < Text()->characterCount(); ++i) {
    QRect cell = Text()->characterRect(i);
    if (cell.isEmpty()) continue;
    ++inside;
    EXPECT_TRUE(area.contains(cell)) << i;
    QString c = Text()->text(i, i + 1);
    // A combining mark sits on its base letter, so the middle of its cell need not lead back to
    // the mark itself.
    if (c != " " && !c[0].isMark()) {
      EXPECT_EQ(Text()->offsetAtPoint(cell.center()), i) << i;
    }
  }
  EXPECT_GT(inside, 100) << "the page's characters";
  EXPECT_LT(inside, Text()->characterCount()) << "the rest is off screen";
  EXPECT_TRUE(Text()->characterRect(Text()->characterCount() - 2).isEmpty());
}

TEST_F(TextAccessibleTest, ADragSelectsAndCopyTakesItAndTheReaderSeesTheSelection) {
  QWidget* widget = window_->Text();
  int lastShown = 0;  // a letter on the last rows
  for (int i = 0; i < Text()->characterCount(); ++i)
    if (!Text()->characterRect(i).isEmpty() && Text()->text(i, i + 1) != " ") lastShown = i;
  ASSERT_GT(lastShown, 100);
  QPoint from = widget->mapFromGlobal(Text()->characterRect(40).center());
  QPoint to = widget->mapFromGlobal(Text()->characterRect(lastShown).center());
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(widget, from - QPoint(20, 0));
  QTest::mouseMove(widget, to);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
  ASSERT_EQ(Text()->selectionCount(), 1);
  int start = 0, end = 0;
  Text()->selection(0, &start, &end);
  // The end is exclusive: with lastShown at 500, say, it must be at least 501 for that letter to
  // be selected.
  EXPECT_LE(start, 40);
  EXPECT_GT(end, lastShown);
  OnCommand(app_, *window_, kCommandCopy);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Text()->text(start, end));
  EXPECT_EQ(app_.articleView->topRow, 0) << "a drag does not page";
}

// Without a mouse: Ctrl+A selects the whole lesson where the page stands,
// and Copy takes it.
TEST_F(TextAccessibleTest, CtrlASelectsTheLessonForCopy) {
  // Leaves the opening page first, so that the topRow check would catch a select-all that scrolls
  // back to the start.
  OnKey(app_, *window_, Key::kPageDown);
  const int top = app_.articleView->topRow;
  QTest::keyClick(window_->Text(), Qt::Key_A, Qt::ControlModifier);
  ASSERT_EQ(Text()->selectionCount(), 1);
  // Starts at -1 so that the 0 expected below can only have been written by the call.
  int start = -1, end = -1;
  Text()->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, Text()->characterCount());
  EXPECT_EQ(app_.articleView->topRow, top);
  OnCommand(app_, *window_, kCommandCopy);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Text()->text(0, end));
}

// The band a search hit brings up is read as the text area's description:
// the lesson's title and days; another lesson has none.
TEST_F(TextAccessibleTest, ASearchHitsBandDescribesTheTextArea) {
  EXPECT_TRUE(accessible_->text(QAccessible::Description).isEmpty());
  // Puts the search text straight into the state, its closing NUL included, so that Search Again
  // has something to look for without a dialog.
  std::strcpy(reinterpret_cast<char*>(app_.searchString), "nfmz");
  OnCommand(app_, *window_, kCommandSearchAgain);
  ASSERT_NE(app_.articleView->highlightEnd, 0) << "a hit shown";
  // Read after the search, as the hit may lie in a lesson with another title.
  QString title = accessible_->text(QAccessible::Name);
  QStringList lines = ReadingText(app_.articleView->text).split('\n');
  EXPECT_EQ(accessible_->text(QAccessible::Description), title + ", " + lines[1]);
  OnKey(app_, *window_, Key::kRight);
  EXPECT_TRUE(accessible_->text(QAccessible::Description).isEmpty());
}

}  // namespace

}  // namespace dovrel
