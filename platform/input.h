// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// What the keyboard and a vertical scroll bar ask of the reader's text and
// of the contents list; the host turns its own events into these.

enum class Key {
  kEnter,
  kSpace,       // a page on
  kShiftSpace,  // a page back
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kLeft,
  kRight,
  kUp,
  kDown,
};

// Whether a key was the handler's; one that is not goes back to the host.
enum class KeyResult { kHandled, kNotHandled };

// A scroll bar's request: its arrows, its trough, the thumb dragged (with
// the row under it) or let go there, and its menu's Top and Bottom.
enum class ScrollAction {
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kThumbPosition,
  kThumbTrack,
  kTop,
  kBottom,
};

}  // namespace dovrel
