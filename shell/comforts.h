// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "state/app_state.h"

namespace dovrel {

struct FullScreenHost;
struct ReaderHost;

// The View menu's commands and the other desktop comforts. Each leaves the
// reader exactly as before while it is off.

// Steps the font size through the zoom sizes (+1 larger, -1 smaller) and
// lays out again with the top text kept; the size is stored as the font
// dialog stores it.
void ZoomFont(AppState& app, ReaderHost& host, int step);
// Back to the size a fresh start uses (the platform's default).
void ZoomToActualSize(AppState& app, ReaderHost& host);
// The size after `size` in the zoom sizes in `step`'s direction; `size`
// itself at either end. 0 (the default) counts as kZoomDefaultSize.
int NextZoomSize(int size, int step);
constexpr int kZoomDefaultSize = 16;
// The size a first start takes for a text area `height` pixels high: about
// thirty rows, in the zoom sizes, never below the default size.
int ComfortableFontSize(int height);

// Turns Hide Points over and stores it; the text laid out again for the
// letters' widths, the top text kept.
void ToggleHidePoints(AppState& app, ReaderHost& host);
// At start, before the first lesson is laid out: the stored state to the
// view and the check mark.
void ApplyHidePoints(AppState& app, ReaderHost& host);

// Full screen and back; once left, it stays left at every activation of the
// run, whatever the FullScreen option asks.
void ToggleFullScreen(AppState& app, FullScreenHost& host);

// Space and Shift+Space: a whole page on or back.
void PageBySpace(AppState& app, ReaderHost& host, int direction);

}  // namespace dovrel
