// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// Selecting with the pointer, and Copy. Points are those of the text area.

// A press of the main button: with `clicks` 1 it marks the letter a drag
// starts from, or with `extend` stretches the selection from its anchor (the
// first letter on screen without one) to the letter there; 2 selects the
// word there, 3 its paragraph.
void OnPress(AppState& app, ReaderHost& host, int x, int y, int clicks, bool extend);
// The pointer moved with the button held, farther than the desktop's drag
// distance from the press: the selection runs from the letter pressed to
// the one under the pointer, in reading order.
void OnDrag(AppState& app, ReaderHost& host, int x, int y);
// The button came up on a selection made: the host offers it as the
// primary selection.
void OnSelectionMade(AppState& app, ReaderHost& host);

// Copy: the selection, or the whole lesson without one, with the points
// unless they are hidden; the lesson's source line after it when asked for.
void CopyLesson(AppState& app, ReaderHost& host);
// The right-click menu's Copy With Source, stored.
void ToggleCopyWithSource(AppState& app, ReaderHost& host);

}  // namespace dovrel
