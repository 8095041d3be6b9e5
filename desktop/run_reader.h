#pragma once
#include <string>

// The reader from start to end, inside a running QApplication: start-up, the
// single-instance step, the window, the event loop. Returns the exit code.
// `commandLine` is "/today" or empty.
int RunReader(const std::u16string& commandLine);
