// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string_view>

#include "platform/message_box.h"
#include "state/app_state.h"

namespace dovrel {

// The bookmark list of the app state: lesson numbers in the order they were
// added, never twice, never 0.

bool IsLessonBookmarked(const AppState& app);
// Appends the current lesson unless it is there or the list is full.
void AddBookmark(AppState& app);
// Takes the current lesson out; the others keep their order.
void RemoveBookmark(AppState& app);
// Puts a question to the user and returns the answer.
using Question = std::function<Answer(std::u16string_view text, std::u16string_view caption, QuestionButtons buttons)>;

// Adds when the lesson is not bookmarked; otherwise removes, after asking
// unless the user asked not to be asked again in this run.
void ToggleBookmark(AppState& app, bool isBookmarked, const Question& ask);

}  // namespace dovrel
