#pragma once
#include <string>
#include <vector>

struct Window;

// Button sets and icons, as the program's message boxes combine them.
enum MessageBoxStyle : unsigned {
  kMessageBoxOk = 0x0,
  kMessageBoxYesNoCancel = 0x3,
  kMessageBoxIconError = 0x10,
  kMessageBoxIconWarning = 0x30,
};

// Answers a message box returns.
enum MessageBoxAnswer : int {
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 6,
  kAnswerNo = 7,
};

// Shows a modal message box and returns the button the user pressed. An empty
// caption means the platform's default one. Without a running application
// (the companion tool) the text goes to standard error and the answer is OK.
int ShowMessageBox(Window* owner, const std::u16string& text, const std::u16string& caption, unsigned style);

// What tests see of message boxes: the boxes shown, and answers queued for the
// next ones (taken in order; when none is queued a box answers as usual).
struct ShownMessageBox {
  Window* owner;
  std::u16string text;
  std::u16string caption;
  unsigned style;
};
void StartRecordingMessageBoxes();
void StopRecordingMessageBoxes();
void QueueMessageBoxAnswer(int answer);
const std::vector<ShownMessageBox>& RecordedMessageBoxes();
