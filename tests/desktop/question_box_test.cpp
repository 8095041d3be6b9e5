// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "desktop/question_box.h"
#include "platform/message_box.h"

namespace {

// Acts on the box once it is up, then returns the answer it gave.
int AnswerWith(unsigned style, const std::function<void(QMessageBox*)>& act) {
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box) act(box);
  });
  return AskQuestion(nullptr, u"Remove the bookmark?", u"Bookmark", style);
}

TEST(QuestionBox, EscapeAndTheCloseButtonAnswerNoWhereThereIsANo) {
  struct Case {
    const char* name;
    unsigned style;
    std::function<void(QMessageBox*)> act;
    int answer;
  } cases[] = {
      {"Escape", kMessageBoxYesNoCancel, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, kAnswerNo},
      {"close button", kMessageBoxYesNoCancel, [](QMessageBox* b) { b->close(); }, kAnswerNo},
      {"Cancel", kMessageBoxYesNoCancel, [](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); },
       kAnswerCancel},
      {"Yes", kMessageBoxYesNoCancel, [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, kAnswerYes},
      {"Escape on OK", kMessageBoxOk | kMessageBoxIconWarning, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); },
       kAnswerOk},
  };
  for (const Case& c : cases) EXPECT_EQ(AnswerWith(c.style, c.act), c.answer) << c.name;
}

}  // namespace
