// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/theme_colours.h"

namespace dovrel {

// Whether the desktop's own colours, as the application started with them,
// are dark.
bool DesktopIsDark();

// The application's palette for a theme: the desktop's own for the day,
// the theme's interface colours otherwise, so that the menus, the tool bar,
// the scroll bar and every dialog follow the page.
void ApplyInterfaceTheme(ColourTheme theme);

}  // namespace dovrel
