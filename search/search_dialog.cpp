// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_dialog.h"

#include <cstring>

#include "platform/message_box.h"
#include "search/direction_marks.h"
#include "search/open_hit.h"
#include "search/search_field.h"
#include "store/packed_text.h"
#include "textcode/code_tables.h"

namespace {

constexpr char16_t kUnicodeAlef = 0x05D0;

// Hits go to the main window; only the message stands over the dialog.
class DialogOutlet final : public SearchOutlet {
 public:
  explicit DialogOutlet(SearchDialog& dialog) : dialog_(dialog) {}
  void RepaintNow() override { dialog_.mainWindow.RepaintNow(); }
  void ShowHit() override { dialog_.mainWindow.ShowHit(); }
  void SayNotFound() override { dialog_.host.Ask(kNotFoundText, kSearchCaption, kMessageBoxOk); }

 private:
  SearchDialog& dialog_;
};

// The field as it was filled keeps the stored codes: its display cannot tell
// every stored code apart (a byte 224 from alef in font base 224).
void StoreField(SearchDialog& dialog, uint8_t out[kSearchFieldLimit + 1]) {
  const AppState& app = dialog.app;
  std::u16string field = WithoutDirectionMarks(dialog.host.FieldText());
  if (field != SearchFieldText(app.searchString, app.font.fontBase))
    StoreSearchField(field, app.font.fontBase, out);
  else if (out != app.searchString)
    std::memcpy(out, app.searchString, kSearchFieldLimit + 1);
}

void UpdateResults(SearchDialog& dialog) {
  uint8_t pattern[kSearchFieldLimit + 1] = {};
  StoreField(dialog, pattern);
  dialog.results = FindInCycle(pattern, dialog.thisLessonOnly ? dialog.app.currentLesson : 0);
  dialog.host.ShowResults(dialog.results);
}

bool HasRow(const SearchDialog& dialog, int index) {
  return index >= 0 && index < static_cast<int>(dialog.results.hits.size());
}

}  // namespace

char16_t KeyLabel(int key) { return static_cast<char16_t>(kUnicodeAlef + (kKeyboardOrder[key - 1] - kAlefCode)); }

void OpenSearchDialog(SearchDialog& dialog) {
  dialog.host.SetFieldFont(dialog.app.font, kSearchFieldLimit);
  dialog.host.SetFieldText(SearchFieldText(dialog.app.searchString, dialog.app.font.fontBase));
  UpdateResults(dialog);
}

void TypeKeyboardKey(SearchDialog& dialog, int key) {
  if (key < 0 || key > kHebrewLetterCount) return;
  char16_t unit = u' ';
  if (key > 0) unit = static_cast<char16_t>(dialog.app.font.fontBase + (kKeyboardOrder[key - 1] - kAlefCode));
  dialog.host.TypeAtCaret(unit);
}

void EraseKeyboardKey(SearchDialog& dialog) { dialog.host.EraseBeforeCaret(); }

void SearchFieldChanged(SearchDialog& dialog) {
  std::u16string field = dialog.host.FieldText();
  std::u16string clean = WithoutDirectionMarks(field);
  if (clean != field) dialog.host.SetFieldText(clean);
  UpdateResults(dialog);
}

void SetThisLessonOnly(SearchDialog& dialog, bool on) {
  dialog.thisLessonOnly = on;
  UpdateResults(dialog);
}

HitContext SearchResultRow(SearchDialog& dialog, int index) {
  if (!HasRow(dialog, index)) return {};
  const SearchHit& hit = dialog.results.hits[index];
  if (dialog.rowLesson != hit.lesson || !dialog.rowText) {
    dialog.rowText.reset(LoadPackedText(hit.lesson, nullptr));
    dialog.rowLesson = hit.lesson;
  }
  return dialog.rowText ? DescribeHit(dialog.rowText.get(), hit.anchor, hit.length) : HitContext{};
}

void OpenSearchResult(SearchDialog& dialog, int index) {
  if (!HasRow(dialog, index)) return;
  StoreField(dialog, dialog.app.searchString);
  DialogOutlet outlet(dialog);
  if (OpenHit(dialog.app, outlet, dialog.results.hits[index])) dialog.host.End(1);
}

void SearchDialogOk(SearchDialog& dialog) {
  AppState& app = dialog.app;
  StoreField(dialog, app.searchString);
  if (app.searchString[0]) {
    DialogOutlet outlet(dialog);
    if (!SearchAgain(app, outlet)) {
      dialog.host.SelectAllText();
      return;
    }
  }
  dialog.host.End(1);
}

void SearchDialogCancel(SearchDialog& dialog) { dialog.host.End(2); }
