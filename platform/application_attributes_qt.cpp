/*
 * Makes Qt round screen scale factors to whole numbers, 1.5 becoming 2.
 */
#include "platform/application_attributes.h"

#include <QGuiApplication>

void PrepareApplicationAttributes() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}
