// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <vector>

#include <QAccessibleWidget>

namespace dovrel {

class IndexListWidget;
struct IndexList;

// The contents list as assistive technology sees it: a tree of its entries
// (the bookmarks, the months, their weeks and lessons), each named by its
// text, expandable branches expanded or collapsed, the keyboard cursor's
// entry focused, the entries that a closed branch hides invisible.
class IndexTreeAccessible final : public QAccessibleWidget {
 public:
  explicit IndexTreeAccessible(IndexListWidget* widget);
  ~IndexTreeAccessible() override;

  QString text(QAccessible::Text kind) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // The list, or none before the dialog laid it out.
  const IndexList* List() const;
  IndexListWidget* Widget() const;
  // The entry counted from the top of the list, made on first use and
  // kept while the tree lives; none past the last.
  QAccessibleInterface* Entry(int ordinal) const;

 private:
  mutable std::vector<QAccessible::Id> entries_;
};

// Makes the contents list's interface IndexTreeAccessible; once per run.
void InstallIndexAccessible();

// What a key or a click did to the list, told to assistive technology: the
// entries opened or closed, shown or hidden, and the cursor's new entry.
class IndexChanges {
 public:
  explicit IndexChanges(IndexListWidget* widget);
  ~IndexChanges();
  IndexChanges(const IndexChanges&) = delete;
  IndexChanges& operator=(const IndexChanges&) = delete;

 private:
  IndexListWidget* widget_;
  std::optional<int> cursor_;
  std::vector<unsigned char> states_;
};

// The cursor's entry takes the focus, as the list did.
void AnnounceIndexCursor(IndexListWidget* widget);

}  // namespace dovrel
