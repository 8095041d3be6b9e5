// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QApplication;
class QKeyEvent;

namespace dovrel {

// Under a keyboard layout without Latin letters, Ctrl with a letter reports
// the layout's own letter, which no shortcut names. Such a key goes again as
// the key a US layout has in its place, so Ctrl+N and Alt's menu letters
// work under any layout, as in other desktop programs.

// The US layout's key in the place of `event`'s key (by its X key code),
// when Ctrl, Alt or Meta is held and the key's own character is no Latin
// one; 0 otherwise.
int LatinKeyOf(const QKeyEvent& event);

// Sends a key press that no shortcut took again as its Latin key.
class LatinShortcuts final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;
};

// On the platforms whose key codes are X key codes (X11, Wayland).
void InstallLatinShortcuts(QApplication& application);

}  // namespace dovrel
