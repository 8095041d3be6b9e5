#pragma once
#include <cstdint>

struct Window;
struct Menu;

// A bar of buttons along the top or bottom edge of a top-level window's
// client area, over the window's drawing surface. The program leaves room
// for it by its height.
Window* CreateToolBar(Window* owner, bool atBottom);
int ToolBarHeight(Window* bar);
bool IsToolBarAtBottom(Window* bar);

// Each drop-down of the menu becomes a button that pulls it down; commands
// go to the bar's owner. The bar keeps the menu and destroys it with itself.
void InsertToolBarMenu(Window* bar, Menu* menu);
Menu* ToolBarMenu(Window* bar);

// Button images from a bitmap resource: a strip of `count` images, each
// width x height pixels. Returns the index of the first image, or -1.
int AddToolBarBitmap(Window* bar, uint16_t bitmapId, int count, int width, int height);

struct ToolButton {
  int image;  // index into the bitmap strip
  uint16_t command;
};
void AddToolBarButtons(Window* bar, const ToolButton* buttons, int count);
// Entry 0 belongs to the menu, the next entries to the buttons in order.
void SetToolBarTooltips(Window* bar, const char16_t* const* tooltips, int count);
// A button at the end of the bar that closes the owner window.
void AddToolBarCloseButton(Window* bar);
void SetToolButtonEnabled(Window* bar, uint16_t command, bool enabled);

// Presses the button with `command` as the user would (tests); false when it
// is missing or disabled. Tooltip of the button or -1 index: the text, or none.
bool PressToolButton(Window* bar, uint16_t command);
const char16_t* ToolButtonTooltip(Window* bar, uint16_t command);
