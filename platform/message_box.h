// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "textcode/translatable.h"

namespace dovrel {

// Button sets and icons of the program's questions and messages, and the
// answers they return; the host shows them.
enum class QuestionButtons { kOk, kYesNoCancel };
enum class QuestionIcon { kNone, kError, kWarning };
enum class Answer { kOk, kCancel, kYes, kNo };

// The title of the program's error messages.
constexpr char16_t kErrorCaption[] = TRANSLATABLE("Message", "Error");

// A message whose text has %1, %2... where its arguments go: the source text,
// then each argument after a U+001F. The host translates the text alone and
// then fills the arguments in, so a translation may place them where its
// language wants them.
constexpr char16_t kMessageArgumentMark = u'\x1f';
inline std::u16string MessageWithArguments(std::u16string_view text,
                                           std::initializer_list<std::u16string_view> arguments) {
  std::u16string message(text);
  for (std::u16string_view argument : arguments) (message += kMessageArgumentMark) += argument;
  return message;
}

}  // namespace dovrel
