// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/reader_keys.h"

#include <Qt>

namespace dovrel {

// Maps Qt key codes to the reader's own keys. Qt has separate codes for Return and the keypad's
// Enter, and both become kEnter; a code not listed gives nullopt, so the caller can pass it on.
std::optional<Key> ReaderKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::kEnter;
    case Qt::Key_Space: return Key::kSpace;
    case Qt::Key_PageUp: return Key::kPageUp;
    case Qt::Key_PageDown: return Key::kPageDown;
    case Qt::Key_Home: return Key::kHome;
    case Qt::Key_End: return Key::kEnd;
    case Qt::Key_Left: return Key::kLeft;
    case Qt::Key_Right: return Key::kRight;
    case Qt::Key_Up: return Key::kUp;
    case Qt::Key_Down: return Key::kDown;
    default: return std::nullopt;
  }
}

}  // namespace dovrel
