#pragma once
#include <cstdint>

#include "platform/surface.h"
#include "platform/window.h"

// Operations on a dialog's controls. Every one does nothing (or answers -1)
// when given none or a control of another kind.

// List boxes. Indexes start at 0; -1 is "none".
void ClearList(Window* list);
// Adds in order; a sorted list keeps its entries sorted ignoring case.
// Returns the index of the new entry.
int AddListEntry(Window* list, const char16_t* text);
// Inserts at an index (-1: the end), whether sorted or not.
int InsertListEntry(Window* list, int index, const char16_t* text);
int ListEntryCount(Window* list);
// Selects the first entry after `after` (-1: from the top, wrapping) that
// begins with `prefix` ignoring case; returns it, or -1 with the selection
// left as it was.
int SelectListEntryByPrefix(Window* list, int after, const char16_t* prefix);
void SelectListEntry(Window* list, int index);
int SelectedListEntry(Window* list);
// Copies the entry's text (at most capacity - 1 units and a 0); -1 for no entry.
int ListEntryText(Window* list, int index, char16_t* buffer, int capacity);

// Edit fields. Positions count units of the field's text.
void SetEditLengthLimit(Window* edit, int units);
// Replaces the selection (or inserts at the caret) and leaves the caret after
// the new text; undoable puts it on the field's undo stack.
void ReplaceEditSelection(Window* edit, const char16_t* text, bool undoable);
void GetEditSelection(Window* edit, int* start, int* end);
// end -1: to the end of the text. The caret stands at `end`.
void SetEditSelection(Window* edit, int start, int end);

// Buttons: radio buttons' check (the group unchecks the others when one is
// checked by the user; the program sets each as it likes).
void SetButtonCheck(Window* button, bool checked);
bool IsButtonChecked(Window* button);

// The font a control shows text in; none returns it to the dialog's font.
// The control keeps its own copy, so the font may be deleted afterwards.
void SetControlFont(Window* control, Font* font, bool redraw);
// What the control's font is made of; height is a character height
// (negative), 0 when the control has no font of its own.
struct ControlFontDescription {
  int32_t height;
  int32_t weight;
  bool underline;
  char16_t face[32];
};
ControlFontDescription ReadControlFont(Window* control);

// Owner-drawn buttons ask their dialog to draw them: a draw-item message with
// the control number as first and this request as second parameter.
struct DrawItemRequest {
  int32_t controlId;
  Window* control;
  Surface* surface;  // valid during the message only
  PixelRect itemRect;
  bool pressed;
  bool focused;
};
