#pragma once
#include <string_view>

// Hands an address to the desktop's opener (the user's browser); what it
// answers is not looked at, and nothing is shown when it cannot open it.
void OpenInShell(std::string_view address);
