// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "search/cycle_hits.h"
#include "search/hit_context.h"
#include "search/search_again.h"
#include "state/app_state.h"

// The search dialog: a field for the search string, an on-screen Hebrew
// keyboard whose keys type into it, and the list of every hit of what the
// field holds. Its host turns the dialog's events into these calls and the
// calls' requests into widget changes.

struct SearchDialogHost {
  virtual ~SearchDialogHost() = default;
  // The field in the article view's face and size, at most `limit` characters.
  virtual void SetFieldFont(const FontDescription& font, int limit) = 0;
  virtual void SetFieldText(std::u16string_view text) = 0;
  virtual std::u16string FieldText() = 0;
  // Types one unit at the caret as a key of the keyboard would, replacing
  // the selection; undoable.
  virtual void TypeAtCaret(char16_t unit) = 0;
  // Erases the selection, or the unit before the caret.
  virtual void EraseBeforeCaret() = 0;
  virtual void SelectAllText() = 0;
  // The results list and its count, anew.
  virtual void ShowResults(const CycleHits& results) = 0;
  // A message box over the dialog.
  virtual int Ask(std::u16string_view text, std::u16string_view caption, unsigned style) = 0;
  // Closes the dialog with a result: 1 after OK or an opened hit, 2 after Cancel.
  virtual void End(int result) = 0;
};

struct FreeDeleter {
  void operator()(uint8_t* p) const { std::free(p); }
};

struct SearchDialog {
  AppState& app;
  SearchDialogHost& host;
  SearchOutlet& mainWindow;  // where a hit is shown
  CycleHits results{};
  bool thisLessonOnly = false;
  // The lesson text the rows read their context from, the last one asked for.
  uint16_t rowLesson = 0;
  std::unique_ptr<uint8_t, FreeDeleter> rowText{};
};

// The keyboard: three rows of nine letters, each row read from the right,
// then Backspace and the space bar. The internal code of key k (1 to 27) is
// byte k - 1 of the order: each letter with a final form is followed by it.
// Key 0 is the space bar.
constexpr int kKeyRows = 3;
constexpr int kKeyColumns = 9;
constexpr char kKeyboardOrder[] = "abcdefghijlkmonqprsutwvxyz{";

// The letter key in a row (0 to 2) at a place counted from the right (0 to 8).
constexpr int KeyAtPlace(int row, int fromRight) { return row * kKeyColumns + fromRight + 1; }
// The Unicode letter that key k (1 to 27) shows.
char16_t KeyLabel(int key);

// The field shows the search string, the list its hits.
void OpenSearchDialog(SearchDialog& dialog);
// Key 0 types a blank, keys 1 to 27 their letter in the app's font base.
void TypeKeyboardKey(SearchDialog& dialog, int key);
void EraseKeyboardKey(SearchDialog& dialog);
// The field changed: direction marks are dropped from it and the list shows
// every hit of what it holds.
void SearchFieldChanged(SearchDialog& dialog);
// Every hit in the cycle, or in the lesson on screen alone.
void SetThisLessonOnly(SearchDialog& dialog, bool on);
// The context of row `index` of the results.
HitContext SearchResultRow(SearchDialog& dialog, int index);
// Opens the hit of row `index` over the main window and closes the dialog;
// the field becomes the search string, so Search Again goes on from there.
void OpenSearchResult(SearchDialog& dialog, int index);
// Stores the field as the search string (a field left as it was filled
// keeps the stored codes) and searches; stays open, the text selected, when
// nothing was found.
void SearchDialogOk(SearchDialog& dialog);
void SearchDialogCancel(SearchDialog& dialog);
