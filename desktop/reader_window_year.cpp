// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's year in the reader's window: the year, Go to Date, the
// day's start and the catch-up bar.
#include <QToolBar>

#include "desktop/catch_up_bar.h"
#include "desktop/date_dialog.h"
#include "desktop/nightfall_dialog.h"
#include "desktop/reader_window.h"
#include "desktop/year_dialog.h"
#include "shell/commands.h"

namespace dovrel {

std::optional<uint16_t> ReaderWindow::ChooseFromYear(const LearnerYear& year) { return RunYearDialog(this, year); }

std::optional<uint16_t> ReaderWindow::ChooseFromDate(int32_t today) { return RunDateDialog(this, today); }

bool ReaderWindow::ChooseDayStart(DayStart& start) { return RunNightfallDialog(this, start); }

// Made at the first count to show, over the text (below the bar, when the bar is at the top).
void ReaderWindow::ShowCatchUp(int count) {
  if (!catchUp_ && count <= 0) return;
  if (!catchUp_) {
    catchUp_ = new CatchUpBar(this, [this] { RunCommand(kCommandCatchUp); });
    if (!app_.menuBarAtBottom) addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, catchUp_);
  }
  catchUp_->SetCount(count);
}

}  // namespace dovrel
