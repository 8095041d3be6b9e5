// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/hebrew_month_names.h"

#include <QCoreApplication>

#include "calendar/hebrew_calendar.h"

namespace dovrel {

namespace {

// Nisan (1) to Adar II (13).
constexpr const char* kMonthNames[] = {
    QT_TRANSLATE_NOOP("HebrewMonths", "Nisan"),   QT_TRANSLATE_NOOP("HebrewMonths", "Iyar"),
    QT_TRANSLATE_NOOP("HebrewMonths", "Sivan"),   QT_TRANSLATE_NOOP("HebrewMonths", "Tammuz"),
    QT_TRANSLATE_NOOP("HebrewMonths", "Av"),      QT_TRANSLATE_NOOP("HebrewMonths", "Elul"),
    QT_TRANSLATE_NOOP("HebrewMonths", "Tishri"),  QT_TRANSLATE_NOOP("HebrewMonths", "Cheshvan"),
    QT_TRANSLATE_NOOP("HebrewMonths", "Kislev"),  QT_TRANSLATE_NOOP("HebrewMonths", "Tevet"),
    QT_TRANSLATE_NOOP("HebrewMonths", "Shevat"),  QT_TRANSLATE_NOOP("HebrewMonths", "Adar"),
    QT_TRANSLATE_NOOP("HebrewMonths", "Adar II"),
};
// Kept out of the table because month 12 has two names: the table holds the common year's Adar,
// and this one replaces it in a leap year.
constexpr const char* kAdarI = QT_TRANSLATE_NOOP("HebrewMonths", "Adar I");

}  // namespace

QString HebrewMonthName(int month, int hebrewYear) {
  if (month < 1 || month > kAdarII) return QString();
  const char* name = month == kAdar && IsHebrewLeapYear(hebrewYear) ? kAdarI : kMonthNames[month - 1];
  return QCoreApplication::translate("HebrewMonths", name);
}

// The numbered places let a translation reorder day, month and year. A month out of range leaves
// its place empty.
QString HebrewDateText(int day, int month, int hebrewYear) {
  return QCoreApplication::translate("HebrewMonths", "%1 %2 %3")
      .arg(day)
      .arg(HebrewMonthName(month, hebrewYear))
      .arg(hebrewYear);
}

}  // namespace dovrel
