// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/date_dialog.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calendar/cycle_year.h"
#include "calendar/schedule.h"
#include "desktop/hebrew_month_names.h"

namespace dovrel {

namespace {

// Turns a day, picked on a civil calendar or in Hebrew day, month and year boxes, into a lesson
// number. Each change of a date widget or of the tab ends in ShowLookup, which works the result
// out anew through Lookup and rewrites the answer line and the OK button. Lookup reads the front
// tab alone, and the two tabs do not follow each other. A new year refills the month list before
// the lookup, because the months depend on the year. RunDateDialog runs the dialog and returns the
// lesson, or none.
constexpr int kFirstYear = 3762;
constexpr int kLastYear = 13760;

QDate CivilOf(int32_t dayNumber) {
  GregorianDate date = GregorianFromDayNumber(dayNumber);
  return QDate(date.year, date.month, date.day);
}

}  // namespace

// The widgets get their first values before any signal is connected, so no lookup runs on a
// half-built dialog; the ShowLookup at the end gives the first answer.
DateDialog::DateDialog(int32_t today, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Go to Date"));
  tabs_ = new QTabWidget(this);
  calendar_ = new QCalendarWidget(tabs_);
  calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
  calendar_->setSelectedDate(CivilOf(today));
  tabs_->addTab(calendar_, tr("&Civil Date"));

  auto* hebrew = new QWidget(tabs_);
  auto* form = new QFormLayout(hebrew);
  HebrewDate date = HebrewFromDayNumber(today);
  day_ = new QSpinBox(hebrew);
  // The upper limit is the same for every month, so the box itself does not stop a day that the
  // chosen month lacks.
  day_->setRange(1, kScheduleDays);
  day_->setValue(date.day);
  month_ = new QComboBox(hebrew);
  year_ = new QSpinBox(hebrew);
  year_->setRange(kFirstYear, kLastYear);
  year_->setValue(date.year);
  // Needs the year set above. The list is still empty here, so this call settles on Tishri and the
  // next line moves to today's month.
  FillMonths();
  month_->setCurrentIndex(month_->findData(date.month));
  form->addRow(tr("&Day:"), day_);
  form->addRow(tr("&Month:"), month_);
  form->addRow(tr("&Year:"), year_);
  tabs_->addTab(hebrew, tr("&Hebrew Date"));

  answer_ = new QLabel(this);
  answer_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(answer_);
  layout->addWidget(buttons);

  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] { ShowLookup(); });
  connect(calendar_, &QCalendarWidget::activated, this, [this] { accept(); });
  connect(day_, &QSpinBox::valueChanged, this, [this] { ShowLookup(); });
  connect(month_, &QComboBox::currentIndexChanged, this, [this] { ShowLookup(); });
  // FillMonths keeps the month box silent, so the lookup is called here, once the new list is in
  // place.
  connect(year_, &QSpinBox::valueChanged, this, [this] {
    FillMonths();
    ShowLookup();
  });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (tab == 1) day_->setFocus();
    ShowLookup();
  });
  ShowLookup();
}

// The year's months; Adar I and II in a leap year. The month chosen stays
// where it still exists, Adar II becoming Adar.
void DateDialog::FillMonths() {
  int chosen = month_->currentData().isValid() ? month_->currentData().toInt() : kTishri;
  int year = year_->value();
  // From Adar II (13) in 5784, a leap year, a step to 5785 gives Adar (12).
  if (!HebrewMonthExists(chosen, year)) chosen = kAdar;
  // Clearing and refilling move the current index; unblocked, each move would run a lookup on a
  // list that is empty or half filled.
  QSignalBlocker quiet(month_);
  month_->clear();
  for (int32_t month : CycleMonths(year)) month_->addItem(HebrewMonthName(month, year), month);
  month_->setCurrentIndex(month_->findData(chosen));
}

DateLookup DateDialog::Lookup() const {
  if (tabs_->currentIndex() == 0) {
    QDate date = calendar_->selectedDate();
    return LookUpCivilDate(GregorianDate{date.month(), date.day(), date.year()});
  }
  return LookUpHebrewDate(HebrewDate{month_->currentData().toInt(), day_->value(), year_->value()});
}

void DateDialog::ShowLookup() {
  DateLookup found = Lookup();
  HebrewDate date = HebrewFromDayNumber(found.dayNumber);
  QString day = HebrewDateText(date.day, date.month, date.year);
  switch (found.result) {
    case kDateHasLesson: answer_->setText(tr("%1: lesson %2").arg(day).arg(found.lesson)); break;
    case kDateNoLesson:
      answer_->setText(tr("That day is not in the year %1, so it has no lesson. The nearest day is %2: lesson %3.")
                           .arg(year_->value())
                           .arg(day)
                           .arg(found.lesson));
      break;
    default: answer_->setText(tr("There is no such date."));
  }
  // A day without a lesson keeps OK enabled, since the lookup then carries the nearest day's
  // lesson.
  ok_->setEnabled(found.result != kDateInvalid);
  ok_->setText(found.result == kDateNoLesson ? tr("Open the Nearest") : tr("Open"));
}

std::optional<uint16_t> RunDateDialog(QWidget* parent, int32_t today) {
  DateDialog dialog(today, parent);
  // Picked gives 0 for an invalid date. Activating a calendar day accepts without passing through
  // the OK button, so the check is repeated here.
  if (dialog.exec() != QDialog::Accepted || !dialog.Picked()) return std::nullopt;
  return dialog.Picked();
}

}  // namespace dovrel
