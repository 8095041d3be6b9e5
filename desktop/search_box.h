// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include "search/search_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace dovrel {

class SearchResultsModel;
class SearchResultsView;

// The search dialog: the Hebrew search field, "in this lesson only", the
// count and the list of every hit, the on-screen keyboard, OK and Cancel,
// laid out by Qt's layouts. It hands its events to the dialog model.
class SearchBox final : public QDialog, public SearchDialogHost {
  Q_OBJECT

 public:
  // Shows `model`, which the dialog's events change, until it is closed.
  SearchBox(QWidget* parent, SearchDialog& model);

  QLineEdit* Field() const { return field_; }
  QWidget* Keyboard() const { return keyboard_; }
  QCheckBox* ThisLessonOnly() const { return thisLessonOnly_; }
  QLabel* Count() const { return count_; }
  SearchResultsView* Results() const { return results_; }

  void SetFieldFont(const FontDescription& font, int limit) override;
  void SetFieldText(std::u16string_view text) override;
  std::u16string FieldText() override;
  void TypeAtCaret(char16_t unit) override;
  void EraseBeforeCaret() override;
  void SelectAllText() override;
  void ShowResults(const CycleHits& results) override;
  void SayNotFound() override;
  void End() override;

 private:
  QWidget* BuildKeyboard();

  SearchDialog& model_;
  QLineEdit* field_;
  QCheckBox* thisLessonOnly_;
  QLabel* count_;
  SearchResultsModel* rows_;
  SearchResultsView* results_;
  QWidget* keyboard_;
  bool ended_ = false;
};

}  // namespace dovrel
