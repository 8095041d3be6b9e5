// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/check_marks.h"

#include "index/bookmarks.h"
#include "shell/command_table.h"
#include "shell/commands.h"
#include "shell/host.h"
#include "view/article_view.h"

int SetMenuCheck(CommandStateHost& host, int mode, uint16_t command, int value) {
  int on = mode == kCheckSet ? (value != 0) : (value == 0);
  host.SetCommandState(command, true, on != 0);
  return on;
}

int SetBookmarkCheck(AppState& app, ReaderHost& host, int mode) {
  return SetMenuCheck(host, mode, kCommandBookmark, IsLessonBookmarked(app));
}

int SetReverseCheck(AppState& app, ReaderHost& host, int mode) {
  int on = SetMenuCheck(host, mode, kCommandReverse, (app.flags & kFlagReverse) != 0);
  if (on)
    app.flags |= kFlagReverse;
  else
    app.flags &= ~kFlagReverse;
  if (app.articleView.get()) SetViewReverse(app.articleView.get(), on != 0);
  return on;
}
