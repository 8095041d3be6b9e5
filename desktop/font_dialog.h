// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include <map>

#include "dialogs/font_dialog.h"

class QAbstractButton;
class QListWidget;

namespace dovrel {

class LettersPreview;
struct Surface;

// The font dialog's window: a line on what the choice does, the face and
// size lists, the font base in words and the pointed sample, laid out by Qt's
// layouts; every event goes to the model and the model's requests change the
// widgets.
class FontDialogWindow final : public QDialog, public FontDialogHost {
  Q_OBJECT

 public:
  // `surface`: the parent window's, whose families the face list offers.
  FontDialogWindow(QWidget* parent, Surface* surface, FontDescription& font);
  ~FontDialogWindow() override;

  std::vector<FontFamily> FontFamilies() override;
  void ShowList(uint16_t id, const ChoiceList& list) override;
  void SetFieldText(uint16_t id, const char16_t* text) override;
  void SetFieldFont(uint16_t id, const FontRequest* font) override;
  void SetCheck(uint16_t id, bool checked) override;
  void SetFocus(uint16_t id) override;
  void EndDialog(DialogResult result) override;

  void accept() override;
  void reject() override;

  QListWidget* FaceList() const { return faces_; }
  QListWidget* SizeList() const { return sizes_; }
  LettersPreview* Preview() const { return preview_; }
  QAbstractButton* BaseButton(uint16_t id) const { return buttons_.at(id); }

 private:
  QListWidget* AddList(uint16_t id);
  QWidget* Control(uint16_t id) const;

  FontDialog model_;
  Surface* surface_;
  QListWidget* faces_;
  QListWidget* sizes_;
  LettersPreview* preview_;
  std::map<uint16_t, QAbstractButton*> buttons_;
  bool ended_ = false;
};

// Runs the dialog modally over `parent`, at its own size; how it ended.
DialogResult RunFontDialog(QWidget* parent, Surface* surface, FontDescription& font);

}  // namespace dovrel
