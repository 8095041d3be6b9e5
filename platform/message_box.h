#pragma once

// Button sets and icons of the program's questions and messages, and the
// answers they return; the host shows them.
enum MessageBoxStyle : unsigned {
  kMessageBoxOk = 0x0,
  kMessageBoxYesNoCancel = 0x3,
  kMessageBoxIconError = 0x10,
  kMessageBoxIconWarning = 0x30,
};

enum MessageBoxAnswer : int {
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 6,
  kAnswerNo = 7,
};
