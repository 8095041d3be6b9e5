// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/app_state.h"

namespace dovrel {

struct ReaderHost;

// The day the learner's today is, as a day number: the civil date, or the
// next once the day began at nightfall (calendar/nightfall.h).
int32_t LearnerToday(const AppState& app);
// Whether the lesson shown is today's because the day began at nightfall.
bool ShowsTodayFromNightfall(const AppState& app);
// Brings the record to the year of today: the record of another year goes
// to the store and today's year's is read from it.
void SettleStudiedYear(AppState& app);
bool IsLessonStudied(const AppState& app, uint16_t lesson);
// Marks a lesson of today's year studied today (a lesson studied before
// keeps its date), or not studied.
void SetLessonStudied(AppState& app, uint16_t lesson, bool studied);

// After the page moved or another lesson came: a lesson whose last row is on
// screen counts as studied; the Mark as Studied check follows the lesson shown.
void NoteReadingPlace(AppState& app, ReaderHost& host);
// At start: the above, and the lessons to catch up.
void BeginLearnerYear(AppState& app, ReaderHost& host);
// Go > Day Begins at Nightfall: the dialog, then the studied check, the
// catch-up count and the title for the day it makes today.
void ChooseDayStart(AppState& app, ReaderHost& host);
// Edit > Mark as Studied: the lesson shown, studied or not.
void ToggleStudied(AppState& app, ReaderHost& host);

}  // namespace dovrel
