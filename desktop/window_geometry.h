// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>

#include "state/app_state.h"

class QMainWindow;

namespace dovrel {

// The smallest window that still shows the bar and a few words of text.
QSize MinimumWindowSize(const QMainWindow& window);

// The size of a first start: two thirds of the screen's free height, a
// little less wide.
QSize DefaultWindowSize();

// Where the window stands, its normal place while maximised or full screen.
// Where the platform does not tell a window's place, it is `stored`'s.
WindowPlacement PlacementOf(const QMainWindow& window, const WindowPlacement& stored);

// Puts the window where `placement` says, before it is shown: on the screen
// it was on, or centred on the primary screen when that screen is gone; held
// to the screen's free area, its size and then its place. False (nothing changed) when no
// placement is stored.
bool RestoreWindowPlacement(QMainWindow& window, const WindowPlacement& placement);

}  // namespace dovrel
