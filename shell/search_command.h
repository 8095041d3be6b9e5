// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/reader.h"
#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// Search Again (F3, and Enter while there is a search string).
void RunSearchAgain(AppState& app, ReaderHost& host);
// Enter: Search Again while there is a search string.
void SearchOnEnter(AppState& app, ReaderHost& host);
// The search dialog over the main window.
void RunSearchDialog(AppState& app, ReaderHost& host);

}  // namespace dovrel
