// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/last_way_out.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/single_instance.h"
#include "search/search_dialog.h"
#include "shell/host.h"
#include "shell/settings.h"

namespace dovrel {

namespace {

// The window may be half gone: messages go to stderr, nothing is shown.
struct StderrHost final : ReaderHost {
  // Saves the settings and releases the instance channel when the process exits while a run is
  // still live. LastWayOut marks the run for as long as it exists, and the exit handler saves
  // through this host, which shows nothing and answers questions without a user.
  Surface* TextSurface() override { return nullptr; }
  void RepaintNow() override {}
  void SetScrollBar(int, int) override {}
  void SetCommandState(uint16_t, bool, bool) override {}
  Answer Ask(std::u16string_view text, std::u16string_view, QuestionButtons, QuestionIcon) override {
    std::string line;
    // Works per UTF-16 unit and keeps ASCII only, so a Hebrew letter prints as one question mark
    // and a character outside the basic plane as two.
    for (char16_t c : text) line += c < 0x80 ? static_cast<char>(c) : '?';
    std::fprintf(stderr, "dovrel: %s\n", line.c_str());
    return Answer::kOk;
  }
  void SetFullScreen(bool) override {}
  void OpenAddress(std::string_view) override {}
  void Quit(int) override {}
  FontDialogEnd RunFontDialog(FontDescription&) override { return FontDialogEnd::kCancelled; }
  void RunAboutBox() override {}
  std::optional<uint16_t> ChooseFromIndex(const AppState&) override { return std::nullopt; }
  SearchChoice ChooseSearch(SearchDialog&) override { return {}; }
  bool IsFullScreen() override { return false; }
  void SetColourTheme(ColourTheme) override {}
  void CopyText(std::u32string_view) override {}
  void OfferSelection(std::u32string_view) override {}
  PrinterPages ChoosePrinter(std::u16string_view) override { return {}; }
  PdfPages ChoosePdfFile(uint16_t, int32_t) override { return {}; }
  void ReadWindowPlacement(WindowPlacement&) override {}
  std::optional<uint16_t> ChooseFromYear(const LearnerYear&) override { return std::nullopt; }
  std::optional<uint16_t> ChooseFromDate(int32_t) override { return std::nullopt; }
  void ShowCatchUp(int) override {}
  bool ChooseDayStart(DayStart&) override { return false; }
};

// The run the process ends in: std::atexit passes nothing.
AppState* g_liveRun = nullptr;

void TakeLastWayOut() {
  // Settings that were never loaded are not saved, since that would write a state not read from
  // the user's settings.
  if (g_liveRun && g_liveRun->settingsState == kSettingsLoaded) {
    static StderrHost host;
    OutOfMemoryAbort abort(*g_liveRun, host);
    SaveSettingsAndQuit(*g_liveRun, host);
  }
  // Done even without a live run.
  InstanceChannel::ReleaseLiveChannel();
}

}  // namespace

LastWayOut::LastWayOut(AppState& app) {
  static bool registered = false;
  // std::atexit returns 0 on success, so a failed registration is tried again by the next object,
  // and a successful one is never repeated.
  if (!registered) registered = std::atexit(TakeLastWayOut) == 0;
  g_liveRun = &app;
}

// After a normal return the handler must not reach an AppState that may be gone. std::exit does
// not destroy automatic objects, so the pointer is still set there.
LastWayOut::~LastWayOut() { g_liveRun = nullptr; }

}  // namespace dovrel
