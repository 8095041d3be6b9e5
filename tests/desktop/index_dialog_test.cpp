// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/index_dialog.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdlib>

#include "platform/resources.h"
#include "resources/builtin_resources.h"

namespace dovrel {

namespace {

// Where the first shown row of a lesson is painted, in the list's pixels.
QPoint PointOnLesson(const IndexList& list, uint16_t lesson) {
  // Adds up row heights from the first row scrolled into view, so y is measured from the top of
  // the list's visible area.
  int y = 0;
  for (int i = IndexStartRow(list); i < IndexRowCount(list); ++i) {
    const IndexLine& row = list.rows[i];
    // Rows hidden in a closed month or week are not painted, so they add no height.
    if (!(row.style & kIndexVisible)) continue;
    // Lesson rows are keyed from 0x4000 up, so lesson 3 is looked for as 0x4003. The point is 2
    // pixels into the row and halfway down it.
    if (row.key == 0x4000 + lesson) return QPoint(row.x + 2, y + row.height / 2);
    y += row.height;
  }
  // The negative y tells the caller that no shown row from the start row on has this lesson.
  return QPoint(-1, -1);
}

TEST(IndexDialogHost, AClickOnALessonEndsTheDialogWithIt) {
  SetResourceTable(BuiltInResources());
  AppState app{};
  app.font.fontBase = 1488;
  app.currentLesson = 1;
  IndexDialogState state{};
  bool shown = false;
  int scrollMax = -1;
  std::optional<uint16_t> result = RunIndexDialog(state, app, [&](IndexDialogState& s) {
    IndexDialog dialog(s, nullptr, QSize(300, 400));
    // Queued before exec(), it runs once the dialog's loop has started. With the dialog as context
    // object, the callback is dropped if the dialog goes first.
    QTimer::singleShot(0, &dialog, [&] {
      shown = dialog.isVisible();
      scrollMax = dialog.ScrollBar()->maximum();
      QPoint at = PointOnLesson(*s.list, 3);
      ASSERT_GE(at.y(), 0);
      QTest::mouseClick(dialog.List(), Qt::LeftButton, {}, at);
    });
    QTimer::singleShot(5000, &dialog, &QDialog::reject);  // never hang
    dialog.exec();
    // Tells a real choice from the timer's reject, which would end the dialog too.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  EXPECT_TRUE(shown);
  EXPECT_GT(scrollMax, 0) << "the list runs longer than the dialog";
  EXPECT_EQ(result, 3);
}

// The keyboard alone: opened on lesson 64, the cursor walks down two lessons,
// out to the month, closes and opens it, into it, and Enter opens the lesson
// under it.
TEST(IndexDialogHost, TheKeyboardAloneWalksToALessonAndOpensIt) {
  SetResourceTable(BuiltInResources());
  AppState app{};
  app.font.fontBase = 1488;
  app.currentLesson = 64;
  IndexDialogState state{};
  QString title;
  bool listHasFocus = false;
  std::optional<uint16_t> result = RunIndexDialog(state, app, [&](IndexDialogState& s) {
    IndexDialog dialog(s, nullptr, QSize(320, 360));
    QTimer::singleShot(0, &dialog, [&] {
      title = dialog.windowTitle();
      listHasFocus = dialog.focusWidget() == dialog.List();
      if (const char* out = std::getenv("DOVREL_CONTENTS_PNG")) dialog.grab().save(QString::fromLocal8Bit(out));
      // From 64 two Downs move on, Left goes out to Tevet, and the second Left closes it. Right
      // opens it, the next Right enters at its first lesson, and Down reaches the second, 60,
      // which Return takes.
      for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right,
                          Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(dialog.List(), key);
    });
    QTimer::singleShot(5000, &dialog, &QDialog::reject);  // never hang
    dialog.show();
    dialog.activateWindow();
    dialog.exec();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  EXPECT_EQ(title, QStringLiteral("Contents"));
  EXPECT_TRUE(listHasFocus);
  EXPECT_EQ(result, 60) << "Tevet's second lesson";
}

}  // namespace

}  // namespace dovrel
