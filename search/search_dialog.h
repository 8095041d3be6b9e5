// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "search/cycle_hits.h"
#include "search/hit_context.h"
#include "search/search_field.h"
#include "state/app_state.h"
#include "view/lesson_text.h"

namespace dovrel {

// The search dialog: a field for the search string, an on-screen Hebrew
// keyboard whose keys type into it, and the list of every hit of what the
// field holds. The shell makes the model from what the reader shows; the host
// turns the dialog's events into the intents below and their requests into
// widget changes, and hands back the model's choice when the dialog ends.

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
  // "Not Found!" in a message box over the dialog.
  virtual void SayNotFound() = 0;
  // Closes the dialog: the model's choice is made.
  virtual void End() = 0;
};

// What the reader does once the dialog is closed.
enum class SearchDialogEnd {
  kCancelled,  // nothing more
  kSearch,     // Search Again for the search string, when it is not empty
  kOpenHit,    // shows the hit picked from the list
};

struct SearchChoice {
  SearchDialogEnd end = SearchDialogEnd::kCancelled;
  // The field stored as the search string, by OK (one that found nothing
  // too) or a row opened; none while the dialog stored nothing.
  std::optional<SearchString> searchString;
  SearchHit hit{};  // for kOpenHit
};

struct SearchDialog {
  FontDescription font{};        // the field's face and size; its font base places the letters
  SearchString searchString{};   // the field starts with it; OK stores into it
  uint16_t currentLesson = 0;    // the lesson "in this lesson only" searches
  CycleHits results{};
  bool thisLessonOnly = false;
  // The lesson text the rows read their context from, the last one asked for.
  uint16_t rowLesson = 0;
  LessonText rowText;
  SearchChoice choice{};
};

// The dialog over a reader showing `currentLesson` in `font`, with the search
// string it has (NUL-terminated, at most 33 codes read).
SearchDialog MakeSearchDialog(const FontDescription& font, const uint8_t* searchString, uint16_t currentLesson);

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
void OpenSearchDialog(SearchDialog& dialog, SearchDialogHost& host);
// Key 0 types a blank, keys 1 to 27 their letter in the dialog's font base.
void TypeKeyboardKey(SearchDialog& dialog, SearchDialogHost& host, int key);
void EraseKeyboardKey(SearchDialogHost& host);
// The field changed: direction marks are dropped from it and the list shows
// every hit of what it holds.
void SearchFieldChanged(SearchDialog& dialog, SearchDialogHost& host);
// Every hit in the cycle, or in the lesson on screen alone.
void SetThisLessonOnly(SearchDialog& dialog, SearchDialogHost& host, bool on);
// The context of row `index` of the results.
HitContext SearchResultRow(SearchDialog& dialog, int index);
// Picks the hit of row `index` and closes the dialog; the field becomes the
// search string, so Search Again goes on from the hit.
void OpenSearchResult(SearchDialog& dialog, SearchDialogHost& host, int index);
// Stores the field as the search string (a field left as it was filled
// keeps the stored codes) and closes the dialog to search for it; stays open
// after "Not Found!", the text selected, when the cycle has no hit of it.
void SearchDialogOk(SearchDialog& dialog, SearchDialogHost& host);
void SearchDialogCancel(SearchDialog& dialog, SearchDialogHost& host);

}  // namespace dovrel
