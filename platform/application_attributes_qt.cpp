// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application_attributes.h"

#include <QGuiApplication>

void PrepareApplicationAttributes() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}
