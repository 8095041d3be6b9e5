// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/learner_commands.h"

#include "calendar/learner_year.h"
#include "shell/commands.h"
#include "shell/history.h"
#include "shell/host.h"
#include "shell/studied.h"

namespace dovrel {

namespace {

// Carries out the commands of the learner's year. The commands that look for a lesson produce an
// optional number, and only a number that is there goes on to JumpToLesson; the others hand over
// to their own routine. YearOf builds the year afresh for each command that needs one, and runs
// SettleStudiedYear first, so that the studied record it reads is settled.
LearnerYear YearOf(AppState& app) {
  SettleStudiedYear(app);
  return LearnerYear(app.studied, LearnerToday(app));
}

void JumpIfAny(AppState& app, ReaderHost& host, std::optional<uint16_t> lesson) {
  if (lesson) JumpToLesson(app, host, *lesson);
}

}  // namespace

bool OnLearnerCommand(AppState& app, ReaderHost& host, uint16_t command) {
  switch (command) {
    case kCommandMarkStudied: ToggleStudied(app, host); break;
    case kCommandYear: JumpIfAny(app, host, host.ChooseFromYear(YearOf(app))); break;
    case kCommandGoToDate: JumpIfAny(app, host, host.ChooseFromDate(LearnerToday(app))); break;
    case kCommandNextUnstudied: JumpIfAny(app, host, YearOf(app).NextUnstudied(app.currentLesson)); break;
    case kCommandCatchUp: JumpIfAny(app, host, YearOf(app).OldestToCatchUp()); break;
    case kCommandDayStart: ChooseDayStart(app, host); break;
    case kCommandBack: GoBack(app, host); break;
    case kCommandForward: GoForward(app, host); break;
    // The command is left untouched, which lets OnCommand offer it to the next handler.
    default: return false;
  }
  return true;
}

}  // namespace dovrel
