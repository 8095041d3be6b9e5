// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QImage>

#include "platform/theme_colours.h"

namespace dovrel {

// A painted picture in a theme's colours (ThemeColour, pixel by pixel); the
// alpha channel is kept. The day's picture is itself.
QImage ThemedImage(const QImage& day, ColourTheme theme);
// One colour in a theme.
QColor ThemedColour(const QColor& day, ColourTheme theme);

}  // namespace dovrel
