// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/bookmarks.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/message_box.h"
#include "textcode/translatable.h"

int IsLessonBookmarked(const AppState& app) {
  if (app.currentLesson == 0) return 0;
  return std::find(app.bookmarks.begin(), app.bookmarks.end(), app.currentLesson) != app.bookmarks.end();
}

// A count at its 16-bit limit (only a damaged stored value gets there) would
// wrap and lose the list.
void AddBookmark(AppState& app) {
  if (IsLessonBookmarked(app) || app.bookmarks.size() >= UINT16_MAX) return;
  app.bookmarks.push_back(app.currentLesson);
}

// A 0 entry ends the list.
void RemoveBookmark(AppState& app) {
  std::vector<uint16_t>& list = app.bookmarks;
  list.erase(std::find(list.begin(), list.end(), 0), list.end());
  std::erase(list, app.currentLesson);
}

void ToggleBookmark(AppState& app, int isBookmarked, const Question& ask) {
  if (!isBookmarked) {
    AddBookmark(app);
    return;
  }
  if (!(app.bookmarkConfirmationOff & 1)) {
    int answer = ask(TRANSLATABLE("Message", "Remove Bookmark?\n\nCancel - Don't ask again"), TRANSLATABLE("Message", "Bookmark"),
                     kMessageBoxYesNoCancel);
    if (answer == kAnswerNo) return;
    if (answer == kAnswerCancel) app.bookmarkConfirmationOff |= 1;
  }
  RemoveBookmark(app);
}
