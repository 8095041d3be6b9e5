// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// Fills the app state from its settings store (start-up).
void LoadSettings(AppState& app);
// Puts the settings, the view's top line and the bookmarks into the store,
// releases the view and the list, writes the store to its file in one
// replace (a failure is told on stderr and in a message box), and asks the
// host to quit (the end of every run). Only the first call after a complete
// load writes anything.
void SaveSettingsAndQuit(AppState& app, ReaderHost& host);

// While it lives, running out of memory (platform/heap.h) tells the user
// through this host, then saves, and the run ends.
class OutOfMemoryAbort {
 public:
  OutOfMemoryAbort(AppState& app, ReaderHost& host);
  ~OutOfMemoryAbort();
  OutOfMemoryAbort(const OutOfMemoryAbort&) = delete;
  OutOfMemoryAbort& operator=(const OutOfMemoryAbort&) = delete;

 private:
  void Abort();

  AppState& app_;
  ReaderHost& host_;
};

}  // namespace dovrel
