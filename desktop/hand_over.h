// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string_view>

class QWidget;

namespace dovrel {

// A new start's hand-over, decided by the running copy: with its main window
// in front, `today` runs; with one of its own dialogs in front nothing
// changes; otherwise the window comes forward. Returns the channel's answer.
std::string_view HandOver(QWidget* main, const std::function<void()>& today);

}  // namespace dovrel
