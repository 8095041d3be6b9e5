// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/input.h"
#include "shell/commands.h"
#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// The main window's handlers: what each event does to the reader. The host
// calls them from its own events and does what they ask through ReaderHost.
// Sizes are those of the text area (the window's client area less its menu
// bar and tool bar), in pixels.

// Builds the article view on the host's text surface, loads the current
// lesson at the last position and sets the check marks and grey commands.
void OnCreate(AppState& app, ReaderHost& host, int width, int height);
void OnSize(AppState& app, ReaderHost& host, int width, int height);
// Paints the view into its surface (the host then shows it).
void OnPaint(AppState& app);
// Every key of the key table is the reader's, with or without a view.
void OnKey(AppState& app, ReaderHost& host, Key key);
// `thumb`: the row under the thumb, for the thumb's actions.
void OnScroll(AppState& app, ReaderHost& host, ScrollAction action, int thumb);
// A click or tap in the text area: the selection goes, the page turns.
void OnTap(AppState& app, ReaderHost& host, int x, int y);
// False for a number outside the command table. Exit and the close request
// end the run as OnDestroy does.
bool OnCommand(AppState& app, ReaderHost& host, uint16_t command);
// The window became the active one.
void OnActivate(AppState& app, ReaderHost& host);
// Every way out ends here: saves settings, position and bookmarks once,
// releases the view and asks the host to quit with 0. Later calls do nothing.
void OnDestroy(AppState& app, ReaderHost& host);

// Whether the window has a vertical scroll bar (either scroll-bar bit of Flags).
bool HasScrollBar(const AppState& app);

}  // namespace dovrel
