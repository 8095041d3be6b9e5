// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

class QMessageBox;
class QWidget;

namespace dovrel {

// Hands an address to the desktop's opener (the user's browser). When none
// can open it, a message over `parent` shows the address, selectable for
// copying, instead.
void OpenInShell(QWidget* parent, std::string_view address);

// That message, not yet shown.
QMessageBox* AddressBox(QWidget* parent, std::string_view address);

}  // namespace dovrel
