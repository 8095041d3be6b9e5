// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/search_results_view.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>

namespace dovrel {

namespace {

// Shows the search hits as rows of two right-to-left lines and reports Enter on a row as its
// activation. The model keeps no rows of its own: it reads the dialog's hits on each call, so
// Reset has to follow a change of them. It hands a row over as HTML, and the delegate lays that
// out through the same function for measuring and for painting, so that the two agree.
QString Unicode(const std::u32string& s) { return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())); }

// Each part is escaped, so a < in a lesson shows as itself. One arg call fills all four places at
// once, so a %1 inside the text is left as it is.
QString RowHtml(const HitContext& c) {
  return QStringLiteral("<div dir=\"rtl\">%1<br>%2<b>%3</b>%4</div>")
      .arg(Unicode(c.title).toHtmlEscaped(), Unicode(c.before).toHtmlEscaped(), Unicode(c.hit).toHtmlEscaped(),
           Unicode(c.after).toHtmlEscaped());
}

void LayOut(QTextDocument& doc, const QStyleOptionViewItem& option, const QModelIndex& index) {
  doc.setDefaultFont(option.font);
  // Without AlignAbsolute, right-to-left text would mirror AlignRight to the left.
  QTextOption text(Qt::AlignRight | Qt::AlignAbsolute);
  text.setTextDirection(Qt::RightToLeft);
  text.setWrapMode(QTextOption::NoWrap);
  doc.setDefaultTextOption(text);
  doc.setDocumentMargin(2);
  doc.setHtml(index.data(Qt::DisplayRole).toString());
  doc.setTextWidth(option.rect.width());
}

}  // namespace

SearchResultsModel::SearchResultsModel(SearchDialog& dialog, QObject* parent)
    : QAbstractListModel(parent), dialog_(dialog) {}

void SearchResultsModel::Reset() {
  beginResetModel();
  endResetModel();
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(dialog_.results.hits.size());
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  HitContext c = SearchResultRow(dialog_, index.row());
  if (role == Qt::DisplayRole) return RowHtml(c);
  return Unicode(c.title + U": " + c.before + c.hit + c.after);
}

void SearchResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  // The style is to draw only the row's background and selection; left in, the HTML source would
  // show under the document.
  item.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
  QTextDocument doc;
  LayOut(doc, option, index);
  QAbstractTextDocumentLayout::PaintContext context;
  bool selected = option.state & QStyle::State_Selected;
  context.palette.setColor(QPalette::Text, option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->save();
  painter->translate(option.rect.topLeft());
  // Set after the translate, so in the row's own coordinates; it keeps a long unwrapped line
  // inside the row.
  painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
  doc.documentLayout()->draw(painter, context);
  painter->restore();
}

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QTextDocument doc;
  LayOut(doc, option, index);
  return QSize(static_cast<int>(doc.idealWidth()), static_cast<int>(doc.size().height()));
}

void SearchResultsView::keyPressEvent(QKeyEvent* event) {
  // With no current row, Enter goes to the base class like other keys.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
    emit activated(currentIndex());
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace dovrel
