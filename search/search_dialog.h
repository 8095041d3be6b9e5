#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "search/search_again.h"
#include "state/app_state.h"

// The search dialog: a field for the search string and a picture of a
// Hebrew keyboard whose keys type into it. Its host turns the dialog's
// events into these calls and the calls' requests into widget changes.

struct SearchDialogHost {
  virtual ~SearchDialogHost() = default;
  // The field in the article view's face and size, at most `limit` characters.
  virtual void SetFieldFont(const FontDescription& font, int limit) = 0;
  virtual void SetFieldText(std::u16string_view text) = 0;
  virtual std::u16string FieldText() = 0;
  // Types one unit at the caret as a key of the keyboard would, replacing
  // the selection; undoable.
  virtual void TypeAtCaret(char16_t unit) = 0;
  virtual void SelectAllText() = 0;
  // A message box over the dialog.
  virtual int Ask(std::u16string_view text, std::u16string_view caption, unsigned style) = 0;
  // Closes the dialog with a result: 1 after OK, 2 after Cancel.
  virtual void End(int result) = 0;
};

struct SearchDialog {
  AppState& app;
  SearchDialogHost& host;
  SearchOutlet& mainWindow;  // where a hit is shown
};

// The keyboard picture: bitmap 119, a grid of 17 x 25 pixel cells.
constexpr uint16_t kKeyboardBitmap = 119;
constexpr int kKeyboardWidth = 154, kKeyboardHeight = 95;
constexpr int kKeyWidth = 17, kKeyHeight = 25;
constexpr int kKeyColumns = 9;
// The internal code of key k (1 to 27) is byte k - 1: each letter with a
// final form is followed by it. Key 0 is the space bar.
constexpr char kKeyboardOrder[] = "abcdefghijlkmonqprsutwvxyz{";

// The key under a point of the picture (from its top left corner): 1 to 27,
// 0 for the space bar, -1 for none. The last pixel column, right of the
// ninth cell, belongs to the key beside it.
int KeyAt(int x, int y);

void OpenSearchDialog(SearchDialog& dialog);
// 0 when a key was typed, 1 otherwise; x and y as for KeyAt.
int KeyboardHitTest(SearchDialog& dialog, int x, int y);
// Key 0 types a blank, keys 1 to 27 their letter in the app's font base.
void TypeKeyboardKey(SearchDialog& dialog, int key);
// Stores the field as the search string (a field left as it was filled
// keeps the stored codes) and searches; stays open, the text selected, when
// nothing was found.
void SearchDialogOk(SearchDialog& dialog);
void SearchDialogCancel(SearchDialog& dialog);
