// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// Back and Forward over the places left by jumps (search hits, the contents,
// Go to Date, the year, catching up, Today): a history of the run.

ReadingPlace PlaceOf(const AppState& app);
// The place `from` was left for the one shown now: kept to come back to,
// and the way forward forgotten. Nothing when the reader did not move.
void NoteJump(ReadingHistory& history, ReadingPlace from, ReadingPlace to);
// The place to go back (forward) to from `here`, which becomes the way
// forward (back); false when there is none.
bool StepBack(ReadingHistory& history, ReadingPlace here, ReadingPlace* to);
bool StepForward(ReadingHistory& history, ReadingPlace here, ReadingPlace* to);

// Keeps the place of the reader when it is made and, when it goes, notes the jump.
class JumpFrom {
 public:
  explicit JumpFrom(AppState& app) : app_(app), from_(PlaceOf(app)) {}
  ~JumpFrom() { NoteJump(app_.history, from_, PlaceOf(app_)); }
  JumpFrom(const JumpFrom&) = delete;
  JumpFrom& operator=(const JumpFrom&) = delete;

 private:
  AppState& app_;
  ReadingPlace from_;
};

// Opens a lesson as a jump.
void JumpToLesson(AppState& app, ReaderHost& host, uint16_t lesson);
// Alt+Left, Alt+Right.
void GoBack(AppState& app, ReaderHost& host);
void GoForward(AppState& app, ReaderHost& host);

}  // namespace dovrel
