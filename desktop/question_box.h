// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <string_view>

#include "platform/message_box.h"

class QWidget;

namespace dovrel {

// The text of a message from its source, translated, its arguments filled in
// (MessageWithArguments).
QString MessageText(std::u16string_view message);

// A modal message box over `parent` with the reader's button set and icon;
// the button that closed it. Where the question has a No, Escape and the
// close button answer No.
Answer AskQuestion(QWidget* parent, std::u16string_view text, std::u16string_view caption, QuestionButtons buttons,
                   QuestionIcon icon);

}  // namespace dovrel
