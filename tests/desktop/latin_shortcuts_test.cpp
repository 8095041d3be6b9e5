// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcuts under a keyboard layout without Latin letters: the key events as
// Qt gives them under a Hebrew-only X layout (the layout's letter, the X key
// code of the key pressed).
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include <memory>

#include "desktop/latin_shortcuts.h"
#include "desktop/reader_window.h"
#include "desktop/text_widget.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/memory_settings_file.h"

namespace dovrel {

namespace {

// X key codes of a pc105 keyboard.
constexpr quint32 kCodeC = 54, kCodeD = 40, kCodeN = 57, kCodeM = 58, kCodeQ = 24, kCodeMinus = 20;

// The code goes in as the native scan code. The native virtual key and native modifiers are 0 and
// the text is empty, so a function given this event has only the key, the modifiers and the code
// to go by.
QKeyEvent Press(int key, Qt::KeyboardModifiers modifiers, quint32 code) {
  return QKeyEvent(QEvent::KeyPress, key, modifiers, code, 0, 0);
}

// A result of 0 means the press is left as it is. The Latin key comes from the key code and not
// from the letter: code 57 gives N for Hebrew 0x05DE and for Cyrillic 0x0422 alike.
TEST(LatinShortcuts, ANonLatinLetterWithCtrlOrAltIsTheUsKeyInItsPlace) {
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 code;
    int latin;
  };
  const Case cases[] = {
      {"Ctrl with Hebrew dalet's key", 0x05D2, Qt::ControlModifier, kCodeD, Qt::Key_D},
      {"Ctrl with Hebrew bet's key", 0x05D1, Qt::ControlModifier, kCodeC, Qt::Key_C},
      {"Alt with Hebrew mem's key", 0x05DE, Qt::AltModifier, kCodeN, Qt::Key_N},
      {"Ctrl+Shift with Cyrillic", 0x0422, Qt::ControlModifier | Qt::ShiftModifier, kCodeN, Qt::Key_N},
      {"Ctrl on a non-Latin key off the letters", 0x05BE, Qt::ControlModifier, kCodeMinus, Qt::Key_Minus},
      {"no modifier: a letter typed", 0x05DE, Qt::NoModifier, kCodeN, 0},
      {"Shift alone", 0x05DE, Qt::ShiftModifier, kCodeN, 0},
      {"a Latin layout keeps its own letters", Qt::Key_A, Qt::ControlModifier, kCodeQ, 0},
      {"and its own punctuation", Qt::Key_Comma, Qt::ControlModifier, kCodeM, 0},
      {"no key code (a synthetic press)", 0x05DE, Qt::ControlModifier, 0, 0},
      {"a key outside the main block", 0x05DE, Qt::ControlModifier, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LatinKeyOf(Press(c.key, c.modifiers, c.code)), c.latin);
  }
}

// A press that no shortcut took reaches the text area; with the filter, its
// Latin key runs the command.
TEST(LatinShortcuts, CtrlWithAHebrewLetterRunsTheLatinKeysCommand) {
  SetResourceTable(BuiltInResources());
  InstalledMemoryFile settings;
  AppState app;
  app = BeginStartup(settings.store, StartOn::kRememberedLesson);
  LoadStartupSettings(app);
  auto window = std::make_unique<ReaderWindow>(app);
  window->Create();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QWidget* text = window->Text();
  // The theme at the start, kept to compare with after each press.
  ColourTheme night = window->Text()->Theme();

  // Sent before the filter exists. Were the theme to change here, the later change could not be
  // put down to the filter.
  QKeyEvent unmatched = Press(0x05DE, Qt::ControlModifier, kCodeN);
  QCoreApplication::sendEvent(text, &unmatched);
  ASSERT_EQ(window->Text()->Theme(), night) << "without the filter no shortcut is named by a Hebrew letter";

  LatinShortcuts filter;
  // A filter on the application sees an event before the widget it is sent to, so it can act on
  // the press ahead of the text area.
  qApp->installEventFilter(&filter);
  QKeyEvent ctrlN = Press(0x05DE, Qt::ControlModifier, kCodeN);
  QCoreApplication::sendEvent(text, &ctrlN);
  EXPECT_NE(window->Text()->Theme(), night) << "Ctrl+N: Night Mode";
  // The theme must stay as Ctrl+N left it. A command run by the bare letter that switched the
  // theme back would make it equal to the first one again.
  QKeyEvent typed = Press(0x05DE, Qt::NoModifier, kCodeN);
  QCoreApplication::sendEvent(text, &typed);
  EXPECT_NE(window->Text()->Theme(), night) << "the letter alone is no command";
  qApp->removeEventFilter(&filter);

  // OnDestroy takes the window by reference, so it has to run while the window still exists.
  OnDestroy(app, *window);
  window.reset();
}

}  // namespace

}  // namespace dovrel
