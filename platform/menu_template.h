#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A menu as its source text describes it, one entry a line:
//
//   popup "&Go"
//     item 40004 "&About"
//     item 40006 "F&ont\bCtrl+F"
//     separator
//   end
//
// Indentation is for the reader only; "end" closes the innermost popup.

struct MenuEntry {
  enum Kind { Item, Separator, Popup } kind;
  uint16_t command;
  std::u16string text;
  std::vector<MenuEntry> children;  // a popup's entries
};

// 0 on success, else the 1-based number of the first bad line (an unclosed
// popup counts as the line after the last).
int ParseMenuTemplate(const std::string& text, std::vector<MenuEntry>* entries);
