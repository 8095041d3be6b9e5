// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/history.h"

#include <algorithm>

#include "shell/font_choice.h"
#include "shell/navigation.h"
#include "view/article_view.h"
#include "view/scroll.h"

namespace dovrel {

namespace {

// Keeps the places left by jumps in two bounded stacks, back and forward, in the app state. A jump
// pushes the place left onto the back stack and empties the forward one. A step pops a place from
// one stack, pushes the present place onto the other and then shows the popped one.
bool operator==(ReadingPlace a, ReadingPlace b) { return a.lesson == b.lesson && a.offset == b.offset; }

// The oldest place goes when the list is full.
void Push(ReadingPlace (&list)[kHistoryDepth], int32_t& count, ReadingPlace place) {
  if (count == kHistoryDepth) {
    // Moves the places down by one over the oldest; the target starts before the source, an
    // overlap std::copy permits.
    std::copy(list + 1, list + kHistoryDepth, list);
    --count;
  }
  list[count++] = place;
}

bool Step(ReadingPlace (&from)[kHistoryDepth], int32_t& fromCount, ReadingPlace (&to)[kHistoryDepth],
          int32_t& toCount, ReadingPlace here, ReadingPlace* place) {
  if (fromCount == 0) return false;
  *place = from[--fromCount];
  Push(to, toCount, here);
  return true;
}

// The place again: its lesson, with its text at the top.
bool Show(AppState& app, ReaderHost& host, ReadingPlace place) {
  // A place in the lesson already shown needs only the scroll, not another opening.
  if (place.lesson != app.currentLesson && !OpenLesson(app, host, place.lesson)) return false;
  if (app.articleView.get()) SetTopRowForOffset(app.articleView.get(), place.offset);
  RepaintNow(app, host);
  return true;
}

}  // namespace

ReadingPlace PlaceOf(const AppState& app) {
  std::optional<uint16_t> offset = app.articleView.get() ? TopTextOffset(app.articleView.get()) : std::nullopt;
  return ReadingPlace{app.currentLesson, offset.value_or(0)};
}

void NoteJump(ReadingHistory& history, ReadingPlace from, ReadingPlace to) {
  // Lesson 0 is no place to come back to, so leaving it records nothing and keeps the way forward.
  if (from == to || from.lesson == 0) return;
  Push(history.back, history.backCount, from);
  history.forwardCount = 0;
}

bool StepBack(ReadingHistory& h, ReadingPlace here, ReadingPlace* to) {
  return Step(h.back, h.backCount, h.forward, h.forwardCount, here, to);
}

bool StepForward(ReadingHistory& h, ReadingPlace here, ReadingPlace* to) {
  return Step(h.forward, h.forwardCount, h.back, h.backCount, here, to);
}

void JumpToLesson(AppState& app, ReaderHost& host, uint16_t lesson) {
  // Must be made before the lesson opens: it reads the old place now and the new one when it is
  // destroyed at the end of the function.
  JumpFrom jump(app);
  OpenLesson(app, host, lesson);
}

void GoBack(AppState& app, ReaderHost& host) {
  ReadingPlace place{};
  // If the place can't be shown, the reader is still where it was, so the entry StepBack just
  // pushed onto the forward stack is taken off again. The place that failed stays dropped.
  if (StepBack(app.history, PlaceOf(app), &place) && !Show(app, host, place)) app.history.forwardCount--;
}

void GoForward(AppState& app, ReaderHost& host) {
  ReadingPlace place{};
  if (StepForward(app.history, PlaceOf(app), &place) && !Show(app, host, place)) app.history.backCount--;
}

}  // namespace dovrel
