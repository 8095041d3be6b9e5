// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/bookmarks.h"

#include <algorithm>
#include <cstdint>

#include "platform/message_box.h"
#include "textcode/translatable.h"

namespace dovrel {

bool IsLessonBookmarked(const AppState& app) {
  return app.currentLesson != 0 && std::ranges::find(app.bookmarks, app.currentLesson) != app.bookmarks.end();
}

// The stored value counts its entries in 16 bits; a list at that limit (only
// a damaged stored value gets there) takes no more.
void AddBookmark(AppState& app) {
  if (IsLessonBookmarked(app) || app.bookmarks.size() >= UINT16_MAX) return;
  app.bookmarks.push_back(app.currentLesson);
}

void RemoveBookmark(AppState& app) { std::erase(app.bookmarks, app.currentLesson); }

void ToggleBookmark(AppState& app, bool isBookmarked, const Question& ask) {
  if (!isBookmarked) {
    AddBookmark(app);
    return;
  }
  if (!(app.bookmarkConfirmationOff & 1)) {
    Answer answer = ask(TRANSLATABLE("Message", "Remove Bookmark?\n\nCancel - Don't ask again"), TRANSLATABLE("Message", "Bookmark"),
                        QuestionButtons::kYesNoCancel);
    if (answer == Answer::kNo) return;
    if (answer == Answer::kCancel) app.bookmarkConfirmationOff |= 1;
  }
  RemoveBookmark(app);
}

}  // namespace dovrel
