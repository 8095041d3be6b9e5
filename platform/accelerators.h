#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/messages.h"

struct Window;

// Keyboard shortcuts that turn key presses into commands.
struct Accelerator {
  uint8_t modifiers;  // kMod* bits that must be held, exactly
  uint16_t key;       // virtual-key code
  uint16_t command;
};

struct AcceleratorTable {
  std::vector<Accelerator> entries;
};

// Source form, one shortcut a line: "Ctrl+F 40006", "Alt+F3 116", "F3 117",
// "Ctrl+Home 108". Blank lines and lines starting with ';' are skipped.
// 0 on success, else the 1-based number of the first bad line.
int ParseAcceleratorTable(const std::string& text, AcceleratorTable* table);

// Accelerator table resource (type 9) by number, or none when missing or bad.
// The caller owns it.
AcceleratorTable* LoadAcceleratorTable(uint16_t id);
void DestroyAcceleratorTable(AcceleratorTable* table);

// A key-down message that matches an entry sends the command to `target` (the
// message's own window when none) and returns true; the loop then neither
// translates nor dispatches it.
bool TranslateAcceleratorMessage(Window* target, const AcceleratorTable* table, const Message& message);
