// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/latin_shortcuts.h"

#include <QApplication>
#include <QKeyEvent>

#include <string_view>

namespace dovrel {

namespace {

// A US layout's main block by X key code (evdev's code plus 8), each row
// from its first key.
struct KeyRow {
  quint32 first;
  std::string_view keys;
};
constexpr KeyRow kUsRows[] = {
    {10, "1234567890-="},
    {24, "QWERTYUIOP[]"},
    {38, "ASDFGHJKL;'`"},
    {51, "\\ZXCVBNM,./"},
};

// Qt's keys for characters are their code points; the Latin scripts end
// before U+0250, the special keys start at Key_Escape.
bool IsNonLatinCharacter(int key) { return key >= 0x250 && key < Qt::Key_Escape; }

int UsKeyAt(quint32 code) {
  for (const KeyRow& row : kUsRows)
    if (code >= row.first && code < row.first + row.keys.size()) return row.keys[code - row.first];
  return 0;
}

}  // namespace

int LatinKeyOf(const QKeyEvent& event) {
  if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return 0;
  if (!IsNonLatinCharacter(event.key())) return 0;
  return UsKeyAt(event.nativeScanCode());
}

// Only key presses that no shortcut took reach a widget; the Latin press
// goes the way a synthetic one does, through the shortcuts first.
bool LatinShortcuts::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
  auto* press = static_cast<QKeyEvent*>(event);
  int latin = LatinKeyOf(*press);
  if (!latin) return false;
  QKeyEvent again(QEvent::KeyPress, latin, press->modifiers(), QString(), press->isAutoRepeat(), press->count());
  return QCoreApplication::sendEvent(receiver, &again) && again.isAccepted();
}

void InstallLatinShortcuts(QApplication& application) {
  QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
    application.installEventFilter(new LatinShortcuts(&application));
}

}  // namespace dovrel
