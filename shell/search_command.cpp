// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/search_command.h"

#include <algorithm>

#include "search/open_hit.h"
#include "search/search_again.h"
#include "search/search_dialog.h"
#include "shell/check_marks.h"
#include "shell/history.h"
#include "shell/host.h"
#include "shell/navigation.h"
#include "shell/studied.h"

namespace dovrel {

namespace {

// Runs searches over the main window, either repeating the current search string or carrying out
// what the search dialog returned. Both ways hand the search code this outlet, which turns a hit
// into a set bookmark check, a repaint, a scroll bar update and a note of the reading place, and a
// miss into a message box.
class MainWindowOutlet final : public SearchOutlet {
 public:
  MainWindowOutlet(AppState& app, ReaderHost& host) : app_(app), host_(host) {}
  void ShowHit() override {
    SetBookmarkCheck(app_, host_, CheckMode::kSet);
    host_.RepaintNow();
    UpdateScrollBar(app_, host_);
    NoteReadingPlace(app_, host_);
  }
  void SayNotFound() override { host_.Ask(kNotFoundText, kSearchCaption, QuestionButtons::kOk, QuestionIcon::kNone); }

 private:
  AppState& app_;
  ReaderHost& host_;
};

// What the dialog chose, carried out over the main window.
void CarryOut(AppState& app, ReaderHost& host, const SearchChoice& choice) {
  // Done before the switch, so a string that comes back with a cancelled dialog is stored too.
  if (choice.searchString) std::copy(choice.searchString->begin(), choice.searchString->end(), app.searchString);
  MainWindowOutlet outlet(app, host);
  switch (choice.end) {
    case SearchDialogEnd::kSearch:
      if (app.searchString[0]) SearchAgain(app, outlet);
      break;
    case SearchDialogEnd::kOpenHit:
      OpenHit(app, outlet, choice.hit);
      break;
    case SearchDialogEnd::kCancelled:
      break;
  }
}

}  // namespace

// CarryOut copies the dialog's whole string with no bound of its own, so the two sizes must agree.
static_assert(sizeof(AppState::searchString) == std::tuple_size_v<SearchString>);

void RunSearchAgain(AppState& app, ReaderHost& host) {
  // Made before the search and kept until return, so it spans the whole move.
  JumpFrom jump(app);
  MainWindowOutlet outlet(app, host);
  SearchAgain(app, outlet);
}

void SearchOnEnter(AppState& app, ReaderHost& host) {
  if (app.searchString[0]) RunSearchAgain(app, host);
}

void RunSearchDialog(AppState& app, ReaderHost& host) {
  JumpFrom jump(app);
  SearchDialog dialog = MakeSearchDialog(app.font, app.searchString, app.currentLesson);
  CarryOut(app, host, host.ChooseSearch(dialog));
}

}  // namespace dovrel
