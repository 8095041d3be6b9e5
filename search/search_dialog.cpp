// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_dialog.h"

#include <algorithm>
#include <cstring>

#include "search/direction_marks.h"
#include "store/packed_text.h"
#include "textcode/code_tables.h"

namespace dovrel {

namespace {

// Keeps the dialog's state and turns each user action into changes of that state and calls on the
// host. The field's text lives in the host and is read back whenever it is needed, converted to
// stored codes and searched for, so the list follows the typing. The search string itself changes
// only when OK is pressed or a row is opened, and what the caller gets is gathered in the choice
// before the host is told to end.
constexpr char16_t kUnicodeAlef = 0x05D0;

// The field as it was filled keeps the stored codes: its display cannot tell
// every stored code apart (a byte 224 from alef in font base 224).
SearchString StoredField(const SearchDialog& dialog, SearchDialogHost& host) {
  std::u16string field = WithoutDirectionMarks(host.FieldText());
  if (field == SearchFieldText(dialog.searchString.data(), dialog.font.fontBase)) return dialog.searchString;
  SearchString out{};
  StoreSearchField(field, dialog.font.fontBase, out.data());
  return out;
}

// The field becomes the search string, and what the dialog hands back.
void StoreField(SearchDialog& dialog, SearchDialogHost& host) {
  dialog.searchString = StoredField(dialog, host);
  dialog.choice.searchString = dialog.searchString;
}

void UpdateResults(SearchDialog& dialog, SearchDialogHost& host) {
  SearchString pattern = StoredField(dialog, host);
  // Lesson 0 asks for the whole cycle. The pattern is not stored, so typing alone leaves the
  // dialog's search string as it was.
  dialog.results = FindInCycle(pattern.data(), dialog.thisLessonOnly ? dialog.currentLesson : 0);
  host.ShowResults(dialog.results);
}

bool HasRow(const SearchDialog& dialog, int index) {
  return index >= 0 && index < static_cast<int>(dialog.results.hits.size());
}

void EndWith(SearchDialog& dialog, SearchDialogHost& host, SearchDialogEnd end) {
  // Set before End, since the host may hand the choice back as soon as it closes.
  dialog.choice.end = end;
  host.End();
}

}  // namespace

// The key must be 1 to 27, as nothing here checks it. With kAlefCode at 'a', key 11 is 'l', 11
// places on, and gives 0x05D0 + 11 = 0x05DB, kaf.
char16_t KeyLabel(int key) { return static_cast<char16_t>(kUnicodeAlef + (kKeyboardOrder[key - 1] - kAlefCode)); }

SearchDialog MakeSearchDialog(const FontDescription& font, const uint8_t* searchString, uint16_t currentLesson) {
  SearchDialog dialog;
  dialog.font = font;
  // At most 33 codes go into the 34 zeroed bytes, so a closing 0 remains even when the source is
  // longer.
  std::memcpy(dialog.searchString.data(), searchString, strnlen(reinterpret_cast<const char*>(searchString), kSearchFieldLimit));
  dialog.currentLesson = currentLesson;
  return dialog;
}

void OpenSearchDialog(SearchDialog& dialog, SearchDialogHost& host) {
  host.SetFieldFont(dialog.font, kSearchFieldLimit);
  host.SetFieldText(SearchFieldText(dialog.searchString.data(), dialog.font.fontBase));
  UpdateResults(dialog, host);
}

void TypeKeyboardKey(SearchDialog& dialog, SearchDialogHost& host, int key) {
  if (key < 0 || key > kHebrewLetterCount) return;
  char16_t unit = u' ';
  // The field holds letters as the font places them, not as Unicode: in font base 224, key 11
  // types 224 + 11 = 235.
  if (key > 0) unit = static_cast<char16_t>(dialog.font.fontBase + (kKeyboardOrder[key - 1] - kAlefCode));
  host.TypeAtCaret(unit);
}

void EraseKeyboardKey(SearchDialogHost& host) { host.EraseBeforeCaret(); }

void SearchFieldChanged(SearchDialog& dialog, SearchDialogHost& host) {
  std::u16string field = host.FieldText();
  std::u16string clean = WithoutDirectionMarks(field);
  // Written back only when a mark was dropped, so a host that reports this write as a change does
  // not keep coming back here.
  if (clean != field) host.SetFieldText(clean);
  UpdateResults(dialog, host);
}

void SetThisLessonOnly(SearchDialog& dialog, SearchDialogHost& host, bool on) {
  dialog.thisLessonOnly = on;
  UpdateResults(dialog, host);
}

HitContext SearchResultRow(SearchDialog& dialog, int index) {
  if (!HasRow(dialog, index)) return {};
  const SearchHit& hit = dialog.results.hits[index];
  // Rows of the same lesson share one loaded text. After a failed load rowText is empty, so the
  // next row asked for tries again.
  if (dialog.rowLesson != hit.lesson || !dialog.rowText) {
    dialog.rowText = LessonText(LoadPackedText(hit.lesson, nullptr));
    dialog.rowLesson = hit.lesson;
  }
  return dialog.rowText ? DescribeHit(dialog.rowText, hit.anchor, hit.length) : HitContext{};
}

void OpenSearchResult(SearchDialog& dialog, SearchDialogHost& host, int index) {
  if (!HasRow(dialog, index)) return;
  StoreField(dialog, host);
  dialog.choice.hit = dialog.results.hits[index];
  EndWith(dialog, host, SearchDialogEnd::kOpenHit);
}

void SearchDialogOk(SearchDialog& dialog, SearchDialogHost& host) {
  StoreField(dialog, host);
  // The field is already stored here, so a Cancel after "Not Found!" still hands back the new
  // search string. An empty string skips the test and closes the dialog.
  if (dialog.searchString[0] && !HasHitInCycle(dialog.searchString.data())) {
    host.SayNotFound();
    host.SelectAllText();
    return;
  }
  EndWith(dialog, host, SearchDialogEnd::kSearch);
}

void SearchDialogCancel(SearchDialog& dialog, SearchDialogHost& host) { EndWith(dialog, host, SearchDialogEnd::kCancelled); }

}  // namespace dovrel
