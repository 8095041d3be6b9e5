// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/catch_up_bar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStyle>

namespace dovrel {

// Shows the number of lessons to catch up in a fixed tool bar, with one action that runs the
// caller's openOldest and one that hides the bar. SetCount decides each time whether the bar is
// seen, and the dismissed_ flag set by the second action overrules it from then on.
CatchUpBar::CatchUpBar(QWidget* parent, std::function<void()> openOldest) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setFocusPolicy(Qt::NoFocus);
  toggleViewAction()->setEnabled(false);
  label_ = new QLabel(this);
  label_->setContentsMargins(6, 0, 12, 0);
  addWidget(label_);
  QAction* open = addAction(tr("Catch Up"));
  open->setToolTip(tr("Open the oldest lesson to catch up"));
  connect(open, &QAction::triggered, this, std::move(openOldest));
  auto* spacer = new QWidget(this);
  // An empty widget that takes the spare width and so pushes Dismiss to the far end.
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  addWidget(spacer);
  QAction* dismiss = addAction(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton), tr("Dismiss"));
  connect(dismiss, &QAction::triggered, this, [this] {
    dismissed_ = true;
    hide();
  });
}

void CatchUpBar::SetCount(int count) {
  label_->setText(count == 1 ? tr("1 lesson to catch up") : tr("%1 lessons to catch up").arg(count));
  setVisible(count > 0 && !dismissed_);
}

QString CatchUpBar::Text() const { return label_->text(); }

}  // namespace dovrel
