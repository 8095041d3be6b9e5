// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace dovrel {

// The one bar of the window: the menu bar (File, Edit, View, Go, Help)
// first, then the tool buttons, built from the command table. A command has
// one action, shared by its menu item and its button, so that a grey item or
// a check mark shows on both.
struct CommandBar {
  QToolBar* bar = nullptr;
  QMenuBar* menuBar = nullptr;
  std::map<uint16_t, QAction*> actions;
  QAction* closeAction = nullptr;  // full-screen mode only
};

// Each action runs `run` with its command; the close button runs Exit.
CommandBar BuildCommandBar(QWidget* window, bool closeButton, const std::function<void(uint16_t)>& run);
// The text area's right-click menu, on the bar's own actions.
QMenu* BuildContextMenu(const CommandBar& bar, QWidget* parent);

}  // namespace dovrel
