// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QDialog>

#include <optional>

#include "calendar/date_lookup.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace dovrel {

// Go > Go to Date: a civil date on a calendar, or a Hebrew date (day, month,
// year, Adar I and II in a leap year). It tells the date's lesson as the
// date changes; a day with no lesson is said to be none, and OK then opens
// the nearest day's.
class DateDialog final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(DateDialog)

 public:
  // Opens on `today`, a day number.
  DateDialog(int32_t today, QWidget* parent);
  // What the date shown resolves to.
  DateLookup Lookup() const;
  uint16_t Picked() const { return Lookup().result == kDateInvalid ? 0 : Lookup().lesson; }

  QTabWidget* Tabs() const { return tabs_; }
  QCalendarWidget* Calendar() const { return calendar_; }
  QSpinBox* HebrewDay() const { return day_; }
  QComboBox* HebrewMonth() const { return month_; }
  QSpinBox* HebrewYear() const { return year_; }
  QLabel* Answer() const { return answer_; }

 private:
  void FillMonths();
  void ShowLookup();

  QTabWidget* tabs_;
  QCalendarWidget* calendar_;
  QSpinBox* day_;
  QComboBox* month_;
  QSpinBox* year_;
  QLabel* answer_;
  QPushButton* ok_;
};

std::optional<uint16_t> RunDateDialog(QWidget* parent, int32_t today);

}  // namespace dovrel
