#pragma once
#include <cstdint>

#include "platform/window.h"

// Modal dialogs from dialog template resources (type 5). The procedure gets
// the initialise-dialog message (first: the control that would take the focus,
// second: the parameter); a non-zero answer puts the focus there. A size
// message with the client size follows. OK and Cancel (the Enter and Escape
// keys, the window's close button as Cancel, the template's caption OK button)
// reach it as command messages 1 and 2; it ends the dialog itself.

// Runs the template modally over `owner` and returns the code it was ended
// with, or -1 when the template is missing or cannot be read.
intptr_t RunDialog(uint16_t templateId, Window* owner, WindowProcedure procedure, intptr_t parameter);
// The same from template text, for tools and tests.
intptr_t RunDialogFromText(const char* templateText, Window* owner, WindowProcedure procedure, intptr_t parameter);
void EndDialog(Window* dialog, intptr_t result);

// The control with this number, or none.
Window* GetDialogControl(Window* dialog, int32_t id);
int32_t GetControlId(Window* control);

// Text of a window or control: at most capacity - 1 units and a 0; returns the
// number of units copied.
int GetWindowText(Window* window, char16_t* buffer, int capacity);
int GetControlText(Window* dialog, int32_t id, char16_t* buffer, int capacity);
void SetControlText(Window* dialog, int32_t id, const char16_t* text);

void SetFocusWindow(Window* window);
Window* GetFocusWindow();

// Pixels per dialog unit: horizontal in the low word, vertical in the high
// word, where one unit is a quarter of the horizontal and an eighth of the
// vertical figure. Every template is placed with these.
uint32_t GetDialogBaseUnits();
// Tests pin the units; 0, 0 returns to the dialog font's own.
void OverrideDialogBaseUnits(int horizontal, int vertical);

enum SystemMetric : int {
  kMetricVerticalScrollBarWidth = 2,
  kMetricEdgeWidth = 45,
  kMetricEdgeHeight = 46,
};
int GetSystemMetric(SystemMetric metric);

// The handheld's dialog set-up flags. Only the Done button means anything on
// the desktop: it adds an OK button to a dialog that has none.
enum : uint32_t { kDialogSetUpDoneButton = 0x1 };
void SetUpShellDialog(Window* dialog, uint32_t flags);
