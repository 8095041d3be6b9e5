// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QWidget;

namespace dovrel {

class SettingsStore;

// Before the application object: a screen's scale factor is rounded to a
// whole number, so that the text layout's whole-pixel cells fall on whole
// device pixels. Until ReaderApplicationStarted, a display that cannot be
// had ends the program with "dovrel: no display" and exit status 1.
void PrepareReaderApplication();
void ReaderApplicationStarted();
// The program's name and its desktop file; shortcuts by their Latin keys
// under any keyboard layout; the style; the interface language the settings
// hold.
void SetUpReaderApplication(QApplication& application, const SettingsStore& settings);
// The program's icon (desktop/program_icon.h) for every window, set once
// `first` has been painted: reading its pictures need not hold back the
// first paint.
void SetIconAfterFirstPaint(QWidget& first);

}  // namespace dovrel
