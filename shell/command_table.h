#pragma once
#include <cstdint>
#include <span>

// The menu and the tool bar as data: the host builds its menu, actions and
// buttons from these tables and changes them only through SetCommandState.

// A menu item; command 0 is a separator. The text carries its & mnemonic.
struct MenuItem {
  uint16_t command;
  const char16_t* text;
  const char16_t* shortcut;  // as the menu shows it ("Ctrl+F"), or none
  bool checkable;
};

struct ToolButton {
  int image;  // index into the button strip
  uint16_t command;
  const char16_t* tooltip;
};

constexpr char16_t kFileMenuTitle[] = u"&File";
std::span<const MenuItem> FileMenuItems();
constexpr char16_t kGoMenuTitle[] = u"&Go";
std::span<const MenuItem> GoMenuItems();
constexpr char16_t kEditMenuTitle[] = u"&Edit";
std::span<const MenuItem> EditMenuItems();
constexpr char16_t kViewMenuTitle[] = u"&View";
std::span<const MenuItem> ViewMenuItems();
// The text area's right-click menu; an item with a text is its own.
std::span<const MenuItem> ContextMenuItems();
std::span<const ToolButton> ToolButtons();

// The button strip: bitmap resource 114, seven images of 16 x 16 pixels.
constexpr uint16_t kButtonBitmap = 114;
constexpr int kButtonImageSize = 16;
