/*
 * Translates the reader's message box style and answers to and from QMessageBox. The style holds
 * the button set in its low four bits and the icon in the next four, so each is masked out
 * separately.
 */
#include "desktop/question_box.h"

#include <QMessageBox>
#include <QString>

#include "platform/message_box.h"

namespace {

QString ToQString(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & 0xF0) {
    case kMessageBoxIconError: return QMessageBox::Critical;
    case kMessageBoxIconWarning: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int AskQuestion(QWidget* parent, std::u16string_view text, std::u16string_view caption, unsigned style) {
  QMessageBox box(parent);
  box.setWindowTitle(ToQString(caption));
  box.setText(ToQString(text));
  // Otherwise Qt guesses the format, and text that looks like HTML would be shown as markup.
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
    // Reached by the one-button box, however it is closed.
    default: return kAnswerOk;
  }
}
