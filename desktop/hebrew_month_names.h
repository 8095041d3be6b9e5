// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace dovrel {

// A Hebrew month's name for the learner (Adar I and Adar II in a leap year,
// Adar in a common one), translated.
QString HebrewMonthName(int month, int hebrewYear);
// "8 Tevet 5785".
QString HebrewDateText(int day, int month, int hebrewYear);

}  // namespace dovrel
