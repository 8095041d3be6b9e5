// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/bookmarks.h"

#include <cstdint>
#include <cstdlib>

#include "platform/message_box.h"
#include "textcode/translatable.h"

int IsLessonBookmarked(const AppState& app) {
  if (!app.bookmarkList || app.currentLesson == 0) return 0;
  for (uint16_t i = 0; i < app.bookmarkCount; ++i)
    if (app.bookmarkList[i] == app.currentLesson) return 1;
  return 0;
}

// A count at its 16-bit limit (only a damaged stored value gets there) would
// wrap and lose the list.
void AddBookmark(AppState& app) {
  if (IsLessonBookmarked(app) || app.bookmarkCount == UINT16_MAX) return;
  auto* list = static_cast<uint16_t*>(std::malloc((app.bookmarkCount + 2u) * sizeof(uint16_t)));
  if (!list) return;
  uint16_t count = 0;
  if (app.bookmarkList) {
    for (; count < app.bookmarkCount; ++count) list[count] = app.bookmarkList[count];
    std::free(app.bookmarkList);
  }
  list[count++] = app.currentLesson;
  list[count] = 0;
  app.bookmarkList = list;
  app.bookmarkCount = count;
}

void RemoveBookmark(AppState& app) {
  if (!app.bookmarkList) return;
  uint16_t kept = 0;
  for (uint16_t i = 0; i < app.bookmarkCount && app.bookmarkList[i] != 0; ++i)
    if (app.bookmarkList[i] != app.currentLesson) app.bookmarkList[kept++] = app.bookmarkList[i];
  app.bookmarkList[kept] = 0;
  app.bookmarkCount = kept;
}

void ToggleBookmark(AppState& app, int isBookmarked, const Question& ask) {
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
