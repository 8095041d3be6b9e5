#pragma once
#include <cstdint>

struct Window;

// The class name and title of the main window; a second start finds the
// running copy by them.
extern const char16_t kMainWindowName[];

intptr_t MainWindowProcedure(Window* window, uint32_t message, uintptr_t first, intptr_t second);
