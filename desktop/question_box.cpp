// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/question_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

namespace dovrel {

namespace {

// Turns message sources into translated text and asks the user in a modal box. MessageText cuts
// the source at kMessageArgumentMark, translates the first part and fills the rest into it.
// AskQuestion passes its text through that, translates the caption, and turns the button that
// closed the box into an Answer.
QString ToQString(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

QString Translated(const QString& source) { return QCoreApplication::translate("Message", source.toUtf8().constData()); }

QMessageBox::Icon IconOf(QuestionIcon icon) {
  switch (icon) {
    case QuestionIcon::kError: return QMessageBox::Critical;
    case QuestionIcon::kWarning: return QMessageBox::Warning;
    case QuestionIcon::kNone: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QString MessageText(std::u16string_view message) {
  QStringList parts = ToQString(message).split(QChar(kMessageArgumentMark));
  // split() gives at least one part, even for an empty message, so takeFirst() has something to
  // take.
  QString text = Translated(parts.takeFirst());
  // Each arg() fills the lowest marker left: "%1 of %2" with 3 and 7 becomes "3 of 7".
  for (const QString& argument : parts) text = text.arg(argument);
  return text;
}

Answer AskQuestion(QWidget* parent, std::u16string_view text, std::u16string_view caption, QuestionButtons buttons,
                   QuestionIcon icon) {
  QMessageBox box(parent);
  box.setWindowTitle(caption.empty() ? QString() : Translated(ToQString(caption)));
  box.setText(MessageText(text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(IconOf(icon));
  if (buttons == QuestionButtons::kYesNoCancel) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Left to itself, Qt would give Escape to the Cancel button.
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::kYes;
    case QMessageBox::No: return Answer::kNo;
    case QMessageBox::Cancel: return Answer::kCancel;
    default: return Answer::kOk;
  }
}

}  // namespace dovrel
