// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/search_command.h"

#include "search/search_again.h"
#include "shell/check_marks.h"
#include "shell/history.h"
#include "shell/host.h"
#include "shell/navigation.h"
#include "shell/studied.h"

namespace {

class MainWindowOutlet final : public SearchOutlet {
 public:
  MainWindowOutlet(AppState& app, ReaderHost& host) : app_(app), host_(host) {}
  void RepaintNow() override { ::RepaintNow(app_, host_); }
  void ShowHit() override {
    SetBookmarkCheck(app_, host_, kCheckSet);
    host_.RepaintNow();
    NoteReadingPlace(app_, host_);
  }
  void SayNotFound() override { host_.Ask(kNotFoundText, kSearchCaption, kMessageBoxOk); }

 private:
  AppState& app_;
  ReaderHost& host_;
};

}  // namespace

void RunSearchAgain(AppState& app, ReaderHost& host) {
  JumpFrom jump(app);
  MainWindowOutlet outlet(app, host);
  SearchAgain(app, outlet);
}

int SearchOnEnter(AppState& app, ReaderHost& host) {
  if (app.searchString[0]) RunSearchAgain(app, host);
  return 0;
}

void RunSearchDialog(AppState& app, ReaderHost& host) {
  JumpFrom jump(app);
  MainWindowOutlet outlet(app, host);
  host.OpenSearchDialog(app, outlet);
}
