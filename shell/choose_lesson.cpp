// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/choose_lesson.h"

#include "index/index_dialog.h"
#include "shell/commands.h"
#include "shell/history.h"
#include "shell/host.h"
#include "shell/navigation.h"

// The dialog sits below the shell and names the keys and requests itself.
static_assert(kIndexKeyPrior == kKeyPrior && kIndexKeyNext == kKeyNext && kIndexKeyUp == kKeyUp &&
              kIndexKeyDown == kKeyDown && kIndexKeyEnter == kKeyEnter && kIndexKeyHome == kKeyHome &&
              kIndexKeyEnd == kKeyEnd && kIndexKeyLeft == kKeyLeft && kIndexKeyRight == kKeyRight);
static_assert(kIndexScrollLineUp == kScrollLineUp && kIndexScrollLineDown == kScrollLineDown &&
              kIndexScrollPageUp == kScrollPageUp && kIndexScrollPageDown == kScrollPageDown &&
              kIndexScrollThumbPosition == kScrollThumbPosition && kIndexScrollThumbTrack == kScrollThumbTrack &&
              kIndexScrollTop == kScrollTop && kIndexScrollBottom == kScrollBottom);

void ChooseLessonFromIndex(AppState& app, ReaderHost& host) {
  uint16_t lesson = host.ChooseFromIndex(app);
  if (lesson > 0 && lesson != app.currentLesson) JumpToLesson(app, host, lesson);
}
