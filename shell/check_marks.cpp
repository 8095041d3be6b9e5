// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/check_marks.h"

#include "index/bookmarks.h"
#include "shell/command_table.h"
#include "shell/commands.h"
#include "shell/host.h"
#include "view/article_view.h"

namespace dovrel {

// Works out a menu check as the given value in kSet mode and its opposite otherwise, sends it to
// the host and returns it; the Bookmark and Reverse checks both go through it, each with its own
// current state.
bool SetMenuCheck(CommandStateHost& host, CheckMode mode, uint16_t command, bool value) {
  const bool on = mode == CheckMode::kSet ? value : !value;
  host.SetCommandState(command, true, on);
  return on;
}

bool SetBookmarkCheck(AppState& app, ReaderHost& host, CheckMode mode) {
  return SetMenuCheck(host, mode, kCommandBookmark, IsLessonBookmarked(app));
}

bool SetReverseCheck(AppState& app, ReaderHost& host, CheckMode mode) {
  const bool on = SetMenuCheck(host, mode, kCommandReverse, (app.flags & kFlagReverse) != 0);
  // The flag takes the new check, so a toggle while it is set clears it; the view, if there is
  // one, then follows.
  if (on)
    app.flags |= kFlagReverse;
  else
    app.flags &= ~kFlagReverse;
  if (app.articleView.get()) SetViewReverse(app.articleView.get(), on);
  return on;
}

}  // namespace dovrel
