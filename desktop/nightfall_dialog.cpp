// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/nightfall_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

#include "calendar/hebrew_calendar.h"
#include "calendar/nightfall.h"
#include "calendar/schedule.h"
#include "desktop/hebrew_month_names.h"
#include "platform/local_date.h"

namespace dovrel {

namespace {

// Edits a DayStart in a dialog and tells at once what it means for today. The constructor fills
// the widgets from the given start and connects their changes to ShowDay, which reads them back
// through Chosen and works out the sunset and the lesson from the present clock.
// RunNightfallDialog copies Chosen to the caller on OK alone, so cancelling leaves the caller's
// start as it was.
constexpr int kDecimals = 4;  // as many as DayStart keeps
constexpr int kTimeZoneStep = 15;
constexpr int32_t kMinutesPerDay = 24 * 60;

QDoubleSpinBox* DegreesBox(int32_t limit, int32_t units, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  // Set before the range and the value, which the box rounds to the decimals it has at that time
  // (two by default).
  box->setDecimals(kDecimals);
  // The limit is in stored units like the value; dividing by a double keeps the fraction of a
  // degree.
  box->setRange(-limit / double{kDegreeUnits}, limit / double{kDegreeUnits});
  box->setSingleStep(0.1);
  box->setSuffix(QStringLiteral("°"));
  box->setValue(units / double{kDegreeUnits});
  return box;
}

// Rounded, not cut: a product that comes out a hair below a whole number, such as 4.9999 for 5,
// would otherwise lose a unit each time the dialog is accepted.
int32_t Units(const QDoubleSpinBox* box) { return static_cast<int32_t>(std::lround(box->value() * kDegreeUnits)); }

// "UTC+05:30".
QString ZoneName(int32_t minutes) {
  // The sign is taken from the whole offset, since the hours alone can lose it: -30 gives 0 hours
  // and 30 minutes, shown as UTC−00:30.
  return QStringLiteral("UTC%1%2:%3")
      .arg(minutes < 0 ? QChar(0x2212) : QChar('+'))
      .arg(std::abs(minutes) / 60, 2, 10, QChar('0'))
      .arg(std::abs(minutes) % 60, 2, 10, QChar('0'));
}

// A time of the day; a sunset that falls outside its day, with a time zone
// far from the place's, as the clock would show it.
QString ClockTime(int32_t minute) {
  // The remainder of a negative number is negative in C++, hence the added day: -30 becomes 1410,
  // shown as 23:30, and 1500 becomes 60, shown as 01:00.
  minute = (minute % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
  return QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QChar('0')).arg(minute % 60, 2, 10, QChar('0'));
}

}  // namespace

NightfallDialog::NightfallDialog(const DayStart& start, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Day Begins at Nightfall"));
  nightfall_ = new QCheckBox(tr("The day &begins at nightfall: after sunset, today is the next day's lesson"), this);
  nightfall_->setChecked(start.nightfall == 1);

  place_ = new QGroupBox(tr("After sunset at this &place"), this);
  place_->setCheckable(true);
  place_->setChecked(start.usePlace == 1);
  latitude_ = DegreesBox(kLatitudeLimit, start.latitude, place_);
  longitude_ = DegreesBox(kLongitudeLimit, start.longitude, place_);
  timeZone_ = new QComboBox(place_);
  FillTimeZones(start.timeZone);
  sunset_ = new QLabel(place_);
  auto* form = new QFormLayout(place_);
  form->addRow(tr("&Latitude (north +, south −):"), latitude_);
  form->addRow(tr("L&ongitude (east +, west −):"), longitude_);
  form->addRow(tr("&Time zone (standard time):"), timeZone_);
  form->addRow(sunset_);

  hour_ = new QSpinBox(this);
  hour_->setRange(kEarliestNightfallHour, kLatestNightfallHour);
  hour_->setSuffix(QStringLiteral(":00"));
  hour_->setValue(start.hour);
  auto* hourForm = new QFormLayout;
  hourForm->addRow(tr("Without a place, after the &hour:"), hour_);

  today_ = new QLabel(this);
  today_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(nightfall_);
  layout->addWidget(place_);
  layout->addLayout(hourForm);
  layout->addWidget(today_);
  layout->addWidget(buttons);

  // Connected once all the widgets exist and have their values, because ShowDay reads them all. As
  // setting those values triggered nothing, the call at the end writes the labels for the first
  // time.
  auto show = [this] { ShowDay(); };
  connect(nightfall_, &QCheckBox::toggled, this, show);
  connect(place_, &QGroupBox::toggled, this, show);
  connect(latitude_, &QDoubleSpinBox::valueChanged, this, show);
  connect(longitude_, &QDoubleSpinBox::valueChanged, this, show);
  connect(timeZone_, &QComboBox::currentIndexChanged, this, show);
  connect(hour_, &QSpinBox::valueChanged, this, show);
  ShowDay();
}

// Every quarter of an hour of the zones in use; a stored offset off them
// keeps its own entry.
void NightfallDialog::FillTimeZones(int32_t chosen) {
  for (int32_t minutes = kEarliestTimeZone; minutes <= kLatestTimeZone; minutes += kTimeZoneStep)
    timeZone_->addItem(ZoneName(minutes), minutes);
  // findData gives -1 for an offset not in the list. Its entry is added at the end, so the
  // selection below finds it and OK returns the offset unchanged.
  if (timeZone_->findData(chosen) < 0) timeZone_->addItem(ZoneName(chosen), chosen);
  timeZone_->setCurrentIndex(timeZone_->findData(chosen));
}

// The place and the hour are returned even when their boxes are off, so switching nightfall or the
// place off does not lose them. The zone comes from the entry's data, not from its text.
DayStart NightfallDialog::Chosen() const {
  return DayStart{nightfall_->isChecked() ? 1 : 0, place_->isChecked() ? 1 : 0, Units(latitude_),
                  Units(longitude_),          timeZone_->currentData().toInt(), hour_->value()};
}

void NightfallDialog::ShowDay() {
  bool on = nightfall_->isChecked();
  // The hour stays enabled while a place is chosen: it still decides on days when the sun does not
  // set there.
  place_->setEnabled(on);
  hour_->setEnabled(on);
  DayStart start = Chosen();
  LocalClock clock = ReadLocalClock();
  // The sunset belongs to the civil date, while the lesson's day below may already be the next
  // one.
  int32_t civil = DayNumberFromGregorian(GregorianDate{clock.date.month, clock.date.day, clock.date.year});
  std::optional<int32_t> sunset = PlaceSunset(civil, start);
  sunset_->setText(sunset ? tr("Sunset there today: %1 (%2)").arg(ClockTime(*sunset), ZoneName(start.timeZone))
                          : tr("The sun does not set there today: the day turns at the hour below."));
  // Takes the same clock reading as the sunset, so both labels speak of one moment even around
  // midnight.
  LessonDay today = LessonDayAt(clock, start);
  HebrewDate date = HebrewFromDayNumber(today.dayNumber);
  QString day = HebrewDateText(date.day, date.month, date.year);
  uint16_t lesson = ScheduledLesson(today.dayNumber);
  today_->setText(today.fromNightfall ? tr("Now, after nightfall, today is %1: lesson %2.").arg(day).arg(lesson)
                                      : tr("Now today is %1: lesson %2.").arg(day).arg(lesson));
}

bool RunNightfallDialog(QWidget* parent, DayStart& start) {
  NightfallDialog dialog(start, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  start = dialog.Chosen();
  return true;
}

}  // namespace dovrel
