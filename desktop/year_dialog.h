// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QDialog>

#include <optional>

#include "calendar/learner_year.h"

class QTableWidget;

namespace dovrel {

// Go > Year: the year laid out by Hebrew month (a row) and day (a column),
// each day with its lesson number in the colour of its state, today framed;
// below, the lessons studied of those due so far and the streak. A click,
// or Enter on the day the arrows reached, opens that day's lesson.
class YearDialog final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(YearDialog)

 public:
  YearDialog(const LearnerYear& year, QWidget* parent);
  // The lesson of the day picked, 0 for none.
  uint16_t Picked() const { return picked_; }
  QTableWidget* Table() const { return table_; }

 private:
  void Fill(const LearnerYear& year);
  void Pick(int row, int column);

  QTableWidget* table_;
  uint16_t picked_ = 0;
};

// The colours of a day's state: ground and text, readable in light and dark themes.
struct DayColours {
  QColor ground, text;
};
DayColours ColoursOf(DayState state, const QPalette& palette);

std::optional<uint16_t> RunYearDialog(QWidget* parent, const LearnerYear& year);

}  // namespace dovrel
