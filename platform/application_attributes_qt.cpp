// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application_attributes.h"

#include <QGuiApplication>

namespace dovrel {

// Makes Qt round fractional screen scale factors to the nearest whole: 1.5 becomes 2.
void PrepareApplicationAttributes() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

}  // namespace dovrel
