#pragma once
#include <QDialog>

#include "search/search_dialog.h"

class QLineEdit;

// The search dialog: the Hebrew search field over the on-screen keyboard,
// OK and Cancel. It hands its events to the dialog model.
class SearchBox final : public QDialog, public SearchDialogHost {
 public:
  SearchBox(QWidget* parent, AppState& app, SearchOutlet& mainWindow);

  QLineEdit* Field() const { return field_; }
  QWidget* Keyboard() const { return keyboard_; }

  void SetFieldFont(const FontDescription& font, int limit) override;
  void SetFieldText(std::u16string_view text) override;
  std::u16string FieldText() override;
  void TypeAtCaret(char16_t unit) override;
  void SelectAllText() override;
  int Ask(std::u16string_view text, std::u16string_view caption, unsigned style) override;
  void End(int result) override;

 private:
  SearchDialog model_;
  QLineEdit* field_;
  QWidget* keyboard_;
};
