// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/learner_year.h"
#include "search/search_dialog.h"
#include "shell/host.h"
#include "state/app_state.h"

namespace dovrel {

struct Surface;

// A host for the reader's handlers in tests: a fixed-metrics text surface,
// and a record of every request, with answers queued for the questions.
class FakeHost : public ReaderHost {
 public:
  struct Question {
    std::u16string text;
    std::u16string caption;
    QuestionButtons buttons;
    QuestionIcon icon;
  };
  struct CommandState {
    bool enabled = true;
    bool checked = false;
  };
  struct ScrollBar {
    int last = -1;
    int position = -1;
  };

  explicit FakeHost(Surface* surface) : surface_(surface) {}

  Surface* TextSurface() override { return surface_; }
  void RepaintNow() override { ++repaints; }
  void SetScrollBar(int last, int position) override {
    scrollBar = {last, position};
    ++scrollBarUpdates;
  }
  void SetCommandState(uint16_t command, bool enabled, bool checked) override {
    commands[command] = {enabled, checked};
  }
  Answer Ask(std::u16string_view text, std::u16string_view caption, QuestionButtons buttons,
             QuestionIcon icon) override {
    questions.push_back({std::u16string(text), std::u16string(caption), buttons, icon});
    if (answers.empty()) return buttons == QuestionButtons::kYesNoCancel ? Answer::kYes : Answer::kOk;
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void SetFullScreen(bool on) override { fullScreenRequests.push_back(on); }
  void OpenAddress(std::string_view url) override { addresses.emplace_back(url); }
  void Quit(int code) override { quitCodes.push_back(code); }
  FontDialogEnd RunFontDialog(FontDescription& font) override {
    fontDialogs.push_back(font);
    return fontDialog ? fontDialog(font) : FontDialogEnd::kCancelled;
  }
  void RunAboutBox() override { ++aboutBoxes; }
  // Records the lesson it opened on; answers from indexAnswers, else OK.
  std::optional<uint16_t> ChooseFromIndex(const AppState& app) override;
  SearchChoice ChooseSearch(SearchDialog& dialog) override {
    ++searchDialogs;
    if (runSearchDialog) runSearchDialog(dialog);
    return dialog.choice;
  }
  bool IsFullScreen() override { return !fullScreenRequests.empty() && fullScreenRequests.back(); }
  void SetColourTheme(ColourTheme theme) override { themes.push_back(theme); }
  void CopyText(std::u32string_view text) override { copies.emplace_back(text); }
  void OfferSelection(std::u32string_view text) override { offered.emplace_back(text); }
  // Record each request; the pages from the queues, else cancelled.
  PrinterPages ChoosePrinter(std::u16string_view documentName) override {
    printed.emplace_back(documentName);
    return NextOf(printers);
  }
  PdfPages ChoosePdfFile(uint16_t lesson, int32_t today) override {
    exported.push_back({lesson, today});
    return NextOf(pdfFiles);
  }
  void ReadWindowPlacement(WindowPlacement& placement) override { placement = windowPlacement; }
  // Record the year and today they were opened on; answer from the queues, else none.
  std::optional<uint16_t> ChooseFromYear(const LearnerYear& year) override;
  std::optional<uint16_t> ChooseFromDate(int32_t today) override {
    dateDialogsOn.push_back(today);
    return NextOf(dateAnswers);
  }
  void ShowCatchUp(int count) override { catchUps.push_back(count); }
  // Records each opening; the dialog's part changes the start and says OK,
  // none cancels.
  bool ChooseDayStart(DayStart& start) override {
    dayStartsOpenedOn.push_back(start);
    return dayStartDialog && dayStartDialog(start);
  }

  int repaints = 0;
  int scrollBarUpdates = 0;
  ScrollBar scrollBar;
  std::map<uint16_t, CommandState> commands;
  std::vector<Question> questions;
  std::deque<Answer> answers;  // for the next questions, in order
  std::vector<bool> fullScreenRequests;
  std::vector<std::string> addresses;
  std::vector<int> quitCodes;
  // The font dialog's part: changes the description and answers; none
  // cancels. Each opening records the description it was handed.
  std::function<FontDialogEnd(FontDescription&)> fontDialog;
  std::vector<FontDescription> fontDialogs;
  int aboutBoxes = 0;
  std::vector<uint16_t> indexOpenedOn;
  std::deque<std::optional<uint16_t>> indexAnswers;  // none: Cancel
  int searchDialogs = 0;
  std::function<void(SearchDialog&)> runSearchDialog;  // what the dialog does, when set
  std::vector<ColourTheme> themes;
  std::vector<std::u32string> copies;
  std::vector<std::u32string> offered;  // as the primary selection
  std::vector<std::u16string> printed;  // the document name of each print request
  std::deque<PrinterPages> printers;
  struct ExportRequest {
    uint16_t lesson;
    int32_t today;
  };
  std::vector<ExportRequest> exported;
  std::deque<PdfPages> pdfFiles;
  WindowPlacement windowPlacement{};  // what the window reports at exit
  std::vector<int32_t> yearsOpened;
  std::deque<std::optional<uint16_t>> yearAnswers;
  std::vector<int32_t> dateDialogsOn;
  std::deque<std::optional<uint16_t>> dateAnswers;
  std::vector<int> catchUps;  // each count the bar was given
  std::function<bool(DayStart&)> dayStartDialog;
  std::vector<DayStart> dayStartsOpenedOn;

 private:
  template <typename T>
  static T NextOf(std::deque<T>& queue) {
    if (queue.empty()) return T{};
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
  }

  Surface* surface_;
};

inline std::optional<uint16_t> FakeHost::ChooseFromYear(const LearnerYear& year) {
  yearsOpened.push_back(year.Year());
  return NextOf(yearAnswers);
}

inline std::optional<uint16_t> FakeHost::ChooseFromIndex(const AppState& app) {
  indexOpenedOn.push_back(app.currentLesson);
  if (indexAnswers.empty()) return app.currentLesson;
  return NextOf(indexAnswers);
}

}  // namespace dovrel
