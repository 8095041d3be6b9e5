// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class SettingsStore;

// Before the application object: a screen's scale factor is rounded to a
// whole number, so that the text layout's whole-pixel cells fall on whole
// device pixels. Until ReaderApplicationStarted, a display that cannot be
// had ends the program with "dovrel: no display" and exit status 1.
void PrepareReaderApplication();
void ReaderApplicationStarted();
// The program's name, its desktop file and its icon (desktop/program_icon.h);
// shortcuts by their Latin keys under any keyboard layout; the interface
// language the settings hold.
void SetUpReaderApplication(QApplication& application, const SettingsStore& settings);
