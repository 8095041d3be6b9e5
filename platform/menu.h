#pragma once
#include <cstdint>

struct Window;
struct Menu;

// Menus from menu resources (type 4). Each item's text may hold a backspace
// (code 8) between its label and the shortcut text shown at the right edge.
Menu* LoadMenuResource(uint16_t id);
Menu* LoadMenuFromText(const char* text);
void DestroyMenu(Menu* menu);

// Check marks and enabled state, addressed by command anywhere in the menu.
// The setters and the reader return the state after the call, or -1 when no
// item has that command.
int SetMenuItemCheck(Menu* menu, uint16_t command, bool checked);
int MenuItemCheck(Menu* menu, uint16_t command);
int SetMenuItemEnabled(Menu* menu, uint16_t command, bool enabled);

// Commands of the menu go, as command messages (posted), to this window.
void SetMenuOwner(Menu* menu, Window* owner);
// Chooses the item with `command` as the user would (tests); false when there
// is none or it is disabled.
bool ChooseMenuCommand(Menu* menu, uint16_t command);
