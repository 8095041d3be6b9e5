#pragma once
#include <string_view>

class QWidget;

// A modal message box over `parent` with the reader's button set and icon
// (MessageBoxStyle); returns the MessageBoxAnswer. Where the question has a
// No, Escape and the close button answer No.
int AskQuestion(QWidget* parent, std::u16string_view text, std::u16string_view caption, unsigned style);
