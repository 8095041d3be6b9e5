// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QDialog>

#include "state/learner_state.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace dovrel {

// Go > Day Begins at Nightfall: whether the day turns to the next day's
// lesson at nightfall, after sunset at a place (latitude, longitude, time
// zone) or, without one, after a fixed hour. It tells the place's sunset
// today and which lesson is today's with what it shows.
class NightfallDialog final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(NightfallDialog)

 public:
  NightfallDialog(const DayStart& start, QWidget* parent);
  // The start the dialog shows, chosen.
  DayStart Chosen() const;

  QCheckBox* Nightfall() const { return nightfall_; }
  QGroupBox* Place() const { return place_; }
  QDoubleSpinBox* Latitude() const { return latitude_; }
  QDoubleSpinBox* Longitude() const { return longitude_; }
  QComboBox* TimeZone() const { return timeZone_; }
  QSpinBox* Hour() const { return hour_; }
  QLabel* Sunset() const { return sunset_; }
  QLabel* Today() const { return today_; }

 private:
  void FillTimeZones(int32_t chosen);
  void ShowDay();

  QCheckBox* nightfall_;
  QGroupBox* place_;
  QDoubleSpinBox* latitude_;
  QDoubleSpinBox* longitude_;
  QComboBox* timeZone_;
  QSpinBox* hour_;
  QLabel* sunset_;
  QLabel* today_;
};

// The dialog over `parent` on `start`, which OK changes; whether it did.
bool RunNightfallDialog(QWidget* parent, DayStart& start);

}  // namespace dovrel
