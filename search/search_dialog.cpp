#include "search/search_dialog.h"

#include "platform/message_box.h"
#include "search/search_field.h"
#include "textcode/code_tables.h"

namespace {

constexpr int kSpaceBarRow = 3;
constexpr int kSpaceBarFirst = 2, kSpaceBarLast = 6;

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

}  // namespace

int KeyAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kKeyboardWidth || y >= kKeyboardHeight) return -1;
  int row = y / kKeyHeight;
  int column = x / kKeyWidth;
  if (column >= kKeyColumns) column = kKeyColumns - 1;
  if (row < kSpaceBarRow) return (row + 1) * kKeyColumns - column;
  return column >= kSpaceBarFirst && column <= kSpaceBarLast ? 0 : -1;
}

void OpenSearchDialog(SearchDialog& dialog) {
  dialog.host.SetFieldFont(dialog.app.font, kSearchFieldLimit);
  dialog.host.SetFieldText(SearchFieldText(dialog.app.searchString, dialog.app.font.fontBase));
}

int KeyboardHitTest(SearchDialog& dialog, int x, int y) {
  int key = KeyAt(x, y);
  if (key < 0) return 1;
  TypeKeyboardKey(dialog, key);
  return 0;
}

void TypeKeyboardKey(SearchDialog& dialog, int key) {
  if (key < 0 || key > kHebrewLetterCount) return;
  char16_t unit = u' ';
  if (key > 0) unit = static_cast<char16_t>(dialog.app.font.fontBase + (kKeyboardOrder[key - 1] - kAlefCode));
  dialog.host.TypeAtCaret(unit);
}

void SearchDialogOk(SearchDialog& dialog) {
  AppState& app = dialog.app;
  std::u16string field = dialog.host.FieldText();
  // The field as it was filled keeps the search string: its display cannot
  // tell every stored code apart (a byte 224 from alef in font base 224).
  if (field != SearchFieldText(app.searchString, app.font.fontBase))
    StoreSearchField(field, app.font.fontBase, app.searchString);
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
