/*
 * Puts a message to the user and returns the answer in one of three ways. While recording is on,
 * the box is only noted and a queued answer is returned; with a QApplication a modal Qt box is
 * shown; otherwise the text goes to stderr and a default answer comes back. The recorder is shared
 * by the whole program, and starting a recording clears it, so answers must be queued after the
 * start.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <deque>

#include "platform/window_record.h"

namespace {

struct Recorder {
  bool on = false;
  std::vector<ShownMessageBox> shown;
  std::deque<int> answers;
};

Recorder& recorder() {
  static Recorder r;
  return r;
}

// The low four bits choose the buttons. A Yes/No/Cancel question that nobody can answer counts as
// cancelled, anything else as OK.
int DefaultAnswer(unsigned style) { return (style & 0xF) == kMessageBoxYesNoCancel ? kAnswerCancel : kAnswerOk; }

int AskQt(Window* owner, const std::u16string& text, const std::u16string& caption, unsigned style) {
  // A missing or destroyed owner leaves the box without a parent.
  QWidget* parent = owner && !owner->destroyed && owner->frame ? owner->frame->window() : nullptr;
  QMessageBox box(parent);
  box.setWindowTitle(caption.empty() ? QApplication::applicationDisplayName() : ToQString(caption));
  box.setText(ToQString(text));
  // Keeps text that looks like markup from being rendered as rich text.
  box.setTextFormat(Qt::PlainText);
  // Style 0x33 splits into icon 0x30, the warning, and button set 3, Yes/No/Cancel.
  unsigned icon = style & 0xF0;
  box.setIcon(icon == kMessageBoxIconError ? QMessageBox::Critical
              : icon == kMessageBoxIconWarning ? QMessageBox::Warning
                                               : QMessageBox::NoIcon);
  if ((style & 0xF) == kMessageBoxYesNoCancel) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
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

}  // namespace

int ShowMessageBox(Window* owner, const std::u16string& text, const std::u16string& caption, unsigned style) {
  Recorder& r = recorder();
  if (r.on) {
    r.shown.push_back({owner, text, caption, style});
    if (r.answers.empty()) return DefaultAnswer(style);
    int answer = r.answers.front();
    r.answers.pop_front();
    return answer;
  }
  // Widgets need a QApplication; a plain QGuiApplication, as headless programs have, falls through
  // to stderr.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) return AskQt(owner, text, caption, style);
  std::string line = ToQString(caption.empty() ? text : caption + u": " + text).toStdString();
  std::fprintf(stderr, "%s\n", line.c_str());
  return DefaultAnswer(style);
}

void StartRecordingMessageBoxes() {
  recorder() = Recorder{};
  recorder().on = true;
}

// Also drops the recorded boxes and unused answers, so read RecordedMessageBoxes first.
void StopRecordingMessageBoxes() { recorder() = Recorder{}; }

void QueueMessageBoxAnswer(int answer) { recorder().answers.push_back(answer); }

const std::vector<ShownMessageBox>& RecordedMessageBoxes() { return recorder().shown; }
