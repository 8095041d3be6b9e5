// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>

namespace dovrel {

// The menus and the tool bar as data: the host builds its menu bar, actions
// and buttons from these tables and changes them only through
// SetCommandState. A new entry is a row in one of the tables of
// shell/command_table.cpp; the host shows it with its shortcut.

// A menu item; command 0 is a separator, or a submenu when `submenu` is not
// empty. The text carries its & mnemonic.
struct MenuItem {
  uint16_t command;
  const char16_t* text;
  const char16_t* shortcut;  // as the menu shows it ("Ctrl+F"), or none
  bool checkable;
  std::span<const MenuItem> submenu = {};
  // The text area takes this key itself (the arrows): the menu shows it
  // beside the item without binding it.
  bool shownOnly = false;
};

struct Menu {
  const char16_t* title;
  std::span<const MenuItem> items;
};

// File, Edit, View, Go and Help, in the desktop's order.
std::span<const Menu> MenuBarMenus();
// The text area's right-click menu; an item with a text is its own, the
// others share the menu bar's actions.
std::span<const MenuItem> ContextMenuItems();

struct ToolButton {
  int image;  // index into the button strip
  uint16_t command;
  const char16_t* tooltip;
};
std::span<const ToolButton> ToolButtons();

// The button strip: bitmap resource 114, seven images of 16 x 16 pixels,
// and the same strip drawn for finer screens at these percentages of its size.
constexpr uint16_t kButtonBitmap = 114;
constexpr int kButtonImageSize = 16;
constexpr int kButtonFinerScales[] = {150, 200};

}  // namespace dovrel
