// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "platform/input.h"

class QObject;
class QScrollBar;

namespace dovrel {

// A vertical scroll bar whose thumb the program owns: Qt's own move is undone
// before the handler hears of the action (and, for the thumb, its position),
// and the handler sets the position it wants. A value set
// from outside, as by the bar's "Scroll here", is a thumb position.
void ConnectScrollRequests(QScrollBar* bar, QObject* context,
                           std::function<void(ScrollAction action, int thumb)> onScroll);

// The program's own setting of the bar (range 0..last, the thumb at
// `position`, paging by `page`), which the handler does not hear of.
void SetScrollBarState(QScrollBar* bar, int last, int position, int page);

}  // namespace dovrel
