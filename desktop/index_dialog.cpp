// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/index_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/index_list_widget.h"
#include "desktop/scroll_requests.h"
#include "shell/themes.h"

namespace dovrel {

// Ties the dialog's widgets to the list model in both directions. Scrolling, OK and Cancel go to
// the model's handlers, and the model calls back through the host methods to set the scroll bar,
// repaint or close. The model starts at the end of construction, when the widgets it calls back
// into exist.
IndexDialog::IndexDialog(IndexDialogState& state, QWidget* parent, QSize size)
    : QDialog(parent), state_(state), list_(new IndexListWidget(state, this)),
      scrollBar_(new QScrollBar(Qt::Vertical, this)) {
  setWindowTitle(tr("Contents"));
  setSizeGripEnabled(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addWidget(list_, 1);
  scrollBar_->setRange(0, 0);
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  row->addWidget(scrollBar_);
  column->addLayout(row, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &IndexDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &IndexDialog::reject);
  column->addWidget(buttons);
  ConnectScrollRequests(scrollBar_, this, [this](ScrollAction action, int thumb) {
    OnIndexDialogScroll(state_, action, thumb);
  });
  resize(size);
  // Forces the layout now, so that the list has its real width and height when Start passes them
  // to the model.
  layout()->activate();
  list_->Start(*this);
  list_->setFocus();
}

// Runs before the base class deletes the child widgets, so the list widget's surface still exists
// while the model shuts down.
IndexDialog::~IndexDialog() { OnIndexDialogDestroy(state_); }

QWidget* IndexDialog::List() const { return list_; }

void IndexDialog::SetTheme(ColourTheme theme) { list_->SetTheme(theme); }

Surface* IndexDialog::ListSurface() { return list_->ListSurface(); }

void IndexDialog::ShowList() { list_->update(); }

void IndexDialog::SetScrollBar(int last, int position) {
  // The range comes first, because setValue clamps to the range in force. A negative `last`
  // becomes an empty range.
  scrollBar_->setRange(0, std::max(0, last));
  scrollBar_->setValue(position);
}

void IndexDialog::EndDialog(IndexDialogCommand command) {
  // Closes through the base class, because accept() and reject() here only pass the command to the
  // model.
  QDialog::done(command == IndexDialogCommand::kOk ? Accepted : Rejected);
}

void IndexDialog::accept() { OnIndexDialogCommand(state_, IndexDialogCommand::kOk); }

void IndexDialog::reject() { OnIndexDialogCommand(state_, IndexDialogCommand::kCancel); }

std::optional<uint16_t> RunIndexDialogOver(QWidget* parent, QSize size, const AppState& app) {
  // Static, so one state serves every run of the dialog and outlives each dialog object that
  // refers to it.
  static IndexDialogState state;
  ColourTheme theme = ShownTheme(app);
  return RunIndexDialog(state, app, [parent, size, theme](IndexDialogState& s) {
    IndexDialog dialog(s, parent, size);
    dialog.SetTheme(theme);
    dialog.exec();
  });
}

}  // namespace dovrel
