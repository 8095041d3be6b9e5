#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/host.h"

struct Surface;

// A host for the reader's handlers in tests: a fixed-metrics text surface,
// and a record of every request, with answers queued for the questions.
class FakeHost : public ReaderHost {
 public:
  struct Question {
    std::u16string text;
    std::u16string caption;
    unsigned style;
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
  int Ask(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    questions.push_back({std::u16string(text), std::u16string(caption), style});
    if (answers.empty()) return (style & 0xf) == kMessageBoxYesNoCancel ? kAnswerYes : kAnswerOk;
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void SetFullScreen(bool on) override { fullScreenRequests.push_back(on); }
  void OpenAddress(std::string_view url) override { addresses.emplace_back(url); }
  void Quit(int code) override { quitCodes.push_back(code); }
  void OpenSearchDialog(AppState& app, SearchOutlet& mainWindow) override {
    ++searchDialogs;
    if (runSearchDialog) runSearchDialog(app, mainWindow);
  }

  int repaints = 0;
  int scrollBarUpdates = 0;
  ScrollBar scrollBar;
  std::map<uint16_t, CommandState> commands;
  std::vector<Question> questions;
  std::deque<int> answers;  // for the next questions, in order
  std::vector<bool> fullScreenRequests;
  std::vector<std::string> addresses;
  std::vector<int> quitCodes;
  int searchDialogs = 0;
  std::function<void(AppState&, SearchOutlet&)> runSearchDialog;  // what the dialog does, when set

 private:
  Surface* surface_;
};
