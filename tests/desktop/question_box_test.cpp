// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "desktop/question_box.h"

namespace dovrel {

namespace {

// Acts on the box once it is up, then returns the answer it gave; `shown`
// gets the icon it showed.
Answer AnswerWith(QuestionButtons buttons, QuestionIcon icon, const std::function<void(QMessageBox*)>& act,
                  QMessageBox::Icon* shown) {
  // AskQuestion does not return until the box is answered, so the action is queued first and the
  // box's own event loop runs it. The pointer shown stays valid because the caller's variable
  // outlives that loop.
  QTimer::singleShot(0, [act, shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Without a message box in front nothing is done, and *shown keeps the value the caller gave
    // it.
    if (!box) return;
    *shown = box->icon();
    act(box);
  });
  return AskQuestion(nullptr, u"Remove the bookmark?", u"Bookmark", buttons, icon);
}

// Where the box has Yes, No and Cancel, Escape and the close button must answer No; kCancel comes
// only from the Cancel button itself. With OK alone, Escape answers OK, the one answer there is.
TEST(QuestionBox, EscapeAndTheCloseButtonAnswerNoWhereThereIsANo) {
  constexpr QuestionButtons kYesNoCancel = QuestionButtons::kYesNoCancel;
  struct Case {
    const char* name;
    QuestionButtons buttons;
    QuestionIcon icon;
    std::function<void(QMessageBox*)> act;
    Answer answer;
    QMessageBox::Icon shown;
  } cases[] = {
      {"Escape", kYesNoCancel, QuestionIcon::kNone, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); },
       Answer::kNo, QMessageBox::NoIcon},
      {"close button", kYesNoCancel, QuestionIcon::kNone, [](QMessageBox* b) { b->close(); }, Answer::kNo,
       QMessageBox::NoIcon},
      {"Cancel", kYesNoCancel, QuestionIcon::kNone, [](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); },
       Answer::kCancel, QMessageBox::NoIcon},
      {"Yes", kYesNoCancel, QuestionIcon::kNone, [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); },
       Answer::kYes, QMessageBox::NoIcon},
      {"Escape on OK", QuestionButtons::kOk, QuestionIcon::kWarning,
       [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, Answer::kOk, QMessageBox::Warning},
      {"OK under an error", QuestionButtons::kOk, QuestionIcon::kError,
       [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); }, Answer::kOk, QMessageBox::Critical},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No case expects the Question icon, so if the action never ran, the icon check below would
    // fail.
    QMessageBox::Icon shown = QMessageBox::Question;
    EXPECT_EQ(AnswerWith(c.buttons, c.icon, c.act, &shown), c.answer);
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace

}  // namespace dovrel
