// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/choose_lesson.h"

#include "index/index_dialog.h"
#include "shell/history.h"
#include "shell/host.h"
#include "shell/navigation.h"

namespace dovrel {

// Opens the lesson picked through JumpToLesson, so that Back can return to the place left; Cancel,
// lesson 0 and the current lesson change nothing.
void ChooseLessonFromIndex(AppState& app, ReaderHost& host) {
  const std::optional<uint16_t> lesson = host.ChooseFromIndex(app);
  if (lesson && *lesson > 0 && *lesson != app.currentLesson) JumpToLesson(app, host, *lesson);
}

}  // namespace dovrel
