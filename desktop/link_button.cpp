// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/link_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace dovrel {

// Paints a button through the function its owner sets, then puts the surface on the widget and the
// style's focus frame over it while the button has the keyboard focus.
LinkButton::LinkButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setText(text);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

// Follows the size the button already has, so the owner decides it.
QSize LinkButton::sizeHint() const { return size(); }

void LinkButton::paintEvent(QPaintEvent*) {
  Surface* surface = surface_.Fit(*this);
  if (draw_) draw_(surface, PixelRect{0, 0, width(), height()});
  QPainter painter(this);
  surface_.Show(painter);
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

}  // namespace dovrel
