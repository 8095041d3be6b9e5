// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include "search/search_dialog.h"

namespace dovrel {

// The search dialog's results: a row a hit, the lesson's title over a few
// words around the hit with the hit in bold, read from the dialog's model
// only for the rows on screen.
class SearchResultsModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  SearchResultsModel(SearchDialog& dialog, QObject* parent);
  // The dialog's results changed.
  void Reset();
  int rowCount(const QModelIndex& parent) const override;
  // The row as rich text (DisplayRole), and as plain text for the
  // accessibility tools (Qt::AccessibleTextRole).
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  SearchDialog& dialog_;
};

// Draws a row's rich text right to left, on one line each for the title and
// the context.
class SearchResultDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Enter on a row opens it here rather than reaching the dialog's OK.
class SearchResultsView final : public QListView {
  Q_OBJECT

 public:
  using QListView::QListView;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace dovrel
