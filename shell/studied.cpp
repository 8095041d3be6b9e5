// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/studied.h"

#include "calendar/hebrew_calendar.h"
#include "calendar/learner_year.h"
#include "calendar/nightfall.h"
#include "calendar/schedule.h"
#include "shell/check_marks.h"
#include "shell/commands.h"
#include "shell/host.h"
#include "shell/studied_record.h"
#include "view/article_view.h"

namespace dovrel {

namespace {

// Keeps the record of lessons studied in the learner's current year and shows it in the menu check
// and the catch-up count. A lesson is marked when its end comes into view or by hand, and both
// ways go through SetLessonStudied, which first makes sure that the record in memory is the
// current year's.
bool EndIsShown(const ArticleView* view) {
  return view && view->text && view->rowCount > 0 && view->topRow >= view->lastTopRow;
}

bool AnyStudied(const StudiedYear& record) {
  for (int32_t day : record.studiedOn)
    if (day) return true;
  return false;
}

// Shown only to a learner who keeps the year: one who never marked a lesson
// is not told of the whole year behind. It comes up at start, if at all.
void ShowCatchUp(AppState& app, ReaderHost& host, bool atStart = false) {
  if (!atStart && !app.studied.catchUpShown) return;
  SettleStudiedYear(app);
  int count = AnyStudied(app.studied) ? LearnerYear(app.studied, LearnerToday(app)).CatchUpCount() : 0;
  // The count at start decides for the whole run: if it is above 0, later calls keep updating it,
  // even down to 0; otherwise they return early.
  if (atStart) app.studied.catchUpShown = count > 0;
  host.ShowCatchUp(count);
}

void SetStudiedCheck(AppState& app, ReaderHost& host) {
  SetMenuCheck(host, CheckMode::kSet, kCommandMarkStudied, IsLessonStudied(app, app.currentLesson));
}

}  // namespace

int32_t LearnerToday(const AppState& app) { return TodaysLessonDay(app.dayStart).dayNumber; }

bool ShowsTodayFromNightfall(const AppState& app) {
  LessonDay today = TodaysLessonDay(app.dayStart);
  return today.fromNightfall && app.currentLesson == ScheduledLesson(today.dayNumber);
}

void SettleStudiedYear(AppState& app) {
  int32_t year = HebrewFromDayNumber(LearnerToday(app)).year;
  if (app.studied.hebrewYear == year) return;
  // The old year has to be written before the next line reads the new one into the same record.
  WriteStudiedSetting(*app.settings, app.studied);
  ReadStudiedSetting(*app.settings, app.studied, year);
}

// A record still on another year answers false, since a const state cannot be settled here.
bool IsLessonStudied(const AppState& app, uint16_t lesson) {
  int32_t year = HebrewFromDayNumber(LearnerToday(app)).year;
  return app.studied.hebrewYear == year && lesson >= 1 && lesson <= kCycleLessons &&
         app.studied.studiedOn[lesson - 1] != 0;
}

void SetLessonStudied(AppState& app, uint16_t lesson, bool studied) {
  if (lesson < 1 || lesson > kCycleLessons) return;
  // Settled before the slot is chosen, or the mark would land in the old year.
  SettleStudiedYear(app);
  int32_t& on = app.studied.studiedOn[lesson - 1];
  // Marking a studied lesson again keeps the day it was first marked.
  if ((on != 0) == studied) return;
  // The slot holds the day number of the marking, with 0 for not studied.
  on = studied ? LearnerToday(app) : 0;
  app.studied.kept = 1;
}

void NoteReadingPlace(AppState& app, ReaderHost& host) {
  // Remembers the lesson whose end was already noted. If the learner clears the mark by hand while
  // the end stays in view, further calls do not set it again; once the end has left the view,
  // reaching it marks the lesson anew.
  uint16_t& seen = app.studied.endInView;
  if (!EndIsShown(app.articleView.get())) {
    seen = 0;
  } else if (seen != app.currentLesson) {
    seen = app.currentLesson;
    if (!IsLessonStudied(app, app.currentLesson)) {
      SetLessonStudied(app, app.currentLesson, true);
      ShowCatchUp(app, host);
    }
  }
  SetStudiedCheck(app, host);
}

void BeginLearnerYear(AppState& app, ReaderHost& host) {
  // Comes first so that a lesson marked on opening is counted in the catch-up.
  NoteReadingPlace(app, host);
  ShowCatchUp(app, host, true);
}

void ChooseDayStart(AppState& app, ReaderHost& host) {
  if (!host.ChooseDayStart(app.dayStart)) return;
  // A different day start can change today's date, and with it the year.
  SettleStudiedYear(app);
  SetStudiedCheck(app, host);
  ShowCatchUp(app, host);
  host.RepaintNow();
}

void ToggleStudied(AppState& app, ReaderHost& host) {
  SetLessonStudied(app, app.currentLesson, !IsLessonStudied(app, app.currentLesson));
  SetStudiedCheck(app, host);
  ShowCatchUp(app, host);
}

}  // namespace dovrel
