// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QSize>

#include "index/index_dialog.h"
#include "platform/theme_colours.h"

class QScrollBar;

namespace dovrel {

class IndexListWidget;

// The contents dialog: the list's surface with its own scroll bar on the
// right, OK and Cancel below. Qt's events become the model's handlers, and
// the model's requests become widget changes.
class IndexDialog final : public QDialog, public IndexDialogHost {
  Q_OBJECT

 public:
  // `size` is the size the dialog opens with; it can be changed.
  IndexDialog(IndexDialogState& state, QWidget* parent, QSize size);
  // The list goes before the surface it was drawn on.
  ~IndexDialog() override;

  Surface* ListSurface() override;
  void ShowList() override;
  void SetScrollBar(int last, int position) override;
  void EndDialog(IndexDialogCommand command) override;

  // The list area, where clicks and keys go.
  QWidget* List() const;
  // The list in a theme's colours.
  void SetTheme(ColourTheme theme);
  QScrollBar* ScrollBar() const { return scrollBar_; }

  void accept() override;
  void reject() override;

 private:
  IndexDialogState& state_;
  IndexListWidget* list_;
  QScrollBar* scrollBar_;
};

// Runs the dialog modally over `parent` at `size`: the lesson chosen, or 0 on Cancel.
std::optional<uint16_t> RunIndexDialogOver(QWidget* parent, QSize size, const AppState& app);

}  // namespace dovrel
