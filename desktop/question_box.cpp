// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/question_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "platform/message_box.h"

namespace {

QString ToQString(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

QString Translated(const QString& source) { return QCoreApplication::translate("Message", source.toUtf8().constData()); }

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & 0xF0) {
    case kMessageBoxIconError: return QMessageBox::Critical;
    case kMessageBoxIconWarning: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

QString MessageText(std::u16string_view message) {
  QStringList parts = ToQString(message).split(QChar(kMessageArgumentMark));
  QString text = Translated(parts.takeFirst());
  for (const QString& argument : parts) text = text.arg(argument);
  return text;
}

int AskQuestion(QWidget* parent, std::u16string_view text, std::u16string_view caption, unsigned style) {
  QMessageBox box(parent);
  box.setWindowTitle(caption.empty() ? QString() : Translated(ToQString(caption)));
  box.setText(MessageText(text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(IconOf(style));
  if ((style & 0xF) == kMessageBoxYesNoCancel) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return kAnswerYes;
    case QMessageBox::No: return kAnswerNo;
    case QMessageBox::Cancel: return kAnswerCancel;
    default: return kAnswerOk;
  }
}
