// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/index_accessible.h"

#include <QAccessibleInterface>

#include <climits>
#include <string>

#include "desktop/index_dialog.h"
#include "desktop/index_list_widget.h"
#include "index/index_cursor.h"
#include "index/index_tree.h"
#include "textcode/code_encoder.h"

namespace dovrel {

namespace {

// Exposes the contents list to assistive technology and reports what changes in it. Entries are
// known by their ordinal, counted from the top, and each query looks up the current row, then
// works out children, text and box from the list's rows. The tree makes entry interfaces on demand
// and keeps their ids, while IndexChanges compares the state bits below before and after an input.
// Both sides depend on the same count: the place in the saved states must equal the ordinal passed
// to Entry.
constexpr unsigned char kEntryStateBits = kIndexVisible | kIndexExpanded;

bool HasRows(const IndexList* list) { return list && !list->rows.empty(); }
int Indent(const IndexList& list, int row) { return IndexIndent(list, list.rows[row]); }

// The first rows of the entries that hang right under the entry at `parent`
// (-1 for the top of the list): none of the entries between it and them is
// shallower than they are.
std::vector<int> ChildRows(const IndexList& list, int parent) {
  std::vector<int> rows;
  // `least` is the shallowest indent met so far; an entry deeper than that hangs under an earlier
  // sibling. With top-level indents 2, 1, 2, 1 the first, second and fourth entries are returned,
  // and the third belongs to the second.
  int least = INT_MAX;
  for (int i = parent < 0 ? 0 : IndexEntryEnd(&list, parent); i < IndexRowCount(list); i = IndexEntryEnd(&list, i)) {
    int indent = Indent(list, i);
    // An entry no deeper than the parent ends its branch. The top of the list has no such limit
    // and runs to the last row.
    if (parent >= 0 && indent <= Indent(list, parent)) break;
    if (indent <= least) rows.push_back(i);
    least = std::min(least, indent);
  }
  return rows;
}

// The whole text of the record the entry's rows were cut from, in reading
// order with its points.
QString EntryText(const IndexList& list, int row) {
  const IndexData& data = list.data;
  const uint32_t at = list.rows[row].textOffset;
  // Records lie end to end, so each length leads to the next record, and a length of 0 ends the
  // walk.
  for (uint32_t offset = 0, length; (length = IndexRecordLength(data.bytes, offset)); offset += length) {
    // The offset may point anywhere in a record's text, because a later row of a wrapped entry
    // starts in the middle of it. The head is not text and never matches.
    if (at < offset + kIndexRecordHead || at >= offset + length) continue;
    const uint8_t* text = data.bytes.data() + offset + kIndexRecordHead;
    // The codes are copied because the reordering below works in place and the list's data must
    // stay as it is. The record's last byte is left out.
    std::vector<uint8_t> codes(text, text + (length - kIndexRecordHead - 1));
    SwapReadingAndStoredOrder(&codes);
    std::u32string out;
    size_t bad = 0;
    DecodeReadingText(codes.data(), codes.size(), TextDirection::kRightToLeft, &out, &bad);
    return QString::fromUcs4(out.data(), static_cast<qsizetype>(out.size()));
  }
  return {};
}

// Where the entry's rows are painted in the list, or empty when none is.
QRect EntryBox(const IndexList& list, int first) {
  const int end = IndexEntryEnd(&list, first);
  int y = list.top, space = list.height, top = -1, bottom = -1;
  // Repeats the layout from the first row on screen and stops at a row that no longer fits whole.
  // With a height of 50 and rows of 20, the third row finds only 10 left, so an entry on the
  // second and third rows gets a box around the second alone.
  for (int i = IndexStartRow(list); i < end && list.rows[i].height <= space; ++i) {
    const IndexLine& row = list.rows[i];
    // Rows hidden by a closed branch take no space, so they must not move y.
    if (!(row.style & kIndexVisible)) continue;
    if (i >= first) {
      if (top < 0) top = y;
      bottom = y + row.height;
    }
    y += row.height;
    space -= row.height;
  }
  return top < 0 ? QRect() : QRect(list.left, top, list.width, bottom - top);
}

int OrdinalOf(const QAccessibleInterface* entry);

// Children of the tree or of an entry, as entries of the tree.
QAccessibleInterface* ChildAt(const IndexTreeAccessible& tree, int parent, int index) {
  std::vector<int> rows = ChildRows(*tree.List(), parent);
  if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
  return tree.Entry(EntryOrdinal(*tree.List(), rows[index]));
}

int IndexAmong(const IndexTreeAccessible& tree, int parent, const QAccessibleInterface* child) {
  int ordinal = OrdinalOf(child);
  // Null or an interface of another class has no ordinal here and is reported as no child.
  if (ordinal < 0) return -1;
  std::vector<int> rows = ChildRows(*tree.List(), parent);
  for (size_t i = 0; i < rows.size(); ++i)
    if (EntryOrdinal(*tree.List(), rows[i]) == ordinal) return static_cast<int>(i);
  return -1;
}

class IndexEntryAccessible final : public QAccessibleInterface {
 public:
  IndexEntryAccessible(const IndexTreeAccessible& tree, int ordinal) : tree_(tree), ordinal_(ordinal) {}

  int Ordinal() const { return ordinal_; }

  bool isValid() const override { return Row() >= 0; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return tree_.window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    int row = Row();
    // An entry without a parent entry hangs from the tree itself, and so does one whose row is
    // gone.
    int up = row < 0 ? -1 : ParentEntry(*tree_.List(), row).value_or(-1);
    return up < 0 ? const_cast<IndexTreeAccessible*>(&tree_) : tree_.Entry(EntryOrdinal(*tree_.List(), up));
  }
  QAccessibleInterface* child(int index) const override {
    int row = Row();
    return row < 0 ? nullptr : ChildAt(tree_, row, index);
  }
  int childCount() const override {
    int row = Row();
    return row < 0 ? 0 : static_cast<int>(ChildRows(*tree_.List(), row).size());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    int row = Row();
    return row < 0 ? -1 : IndexAmong(tree_, row, child);
  }
  QString text(QAccessible::Text kind) const override {
    int row = Row();
    return row >= 0 && kind == QAccessible::Name ? EntryText(*tree_.List(), row) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    int row = Row();
    QRect box = row < 0 ? QRect() : EntryBox(*tree_.List(), row);
    // The box is in the list widget's coordinates, while accessibility clients expect screen
    // coordinates.
    return box.isEmpty() ? QRect() : box.translated(tree_.Widget()->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    int row = Row();
    if (row < 0) {
      s.invalid = true;
      return s;
    }
    const IndexList& list = *tree_.List();
    const IndexLine& line = list.rows[row];
    s.focusable = true;
    s.selectable = true;
    // Invisible means a closed branch hides the entry; offscreen means it is merely scrolled out
    // of view. Only one of the two is set.
    if (!(line.style & kIndexVisible)) s.invisible = true;
    else if (EntryBox(list, row).isEmpty()) s.offscreen = true;
    // Leaves get neither expanded nor collapsed, so a client does not offer to open them.
    if (line.key & kIndexBranchBit) {
      s.expandable = true;
      s.expanded = (line.style & kIndexExpanded) != 0;
      s.collapsed = !s.expanded;
    }
    if (list.cursor == row) {
      s.selected = true;
      s.focused = tree_.Widget()->hasFocus();
    }
    return s;
  }

 private:
  // Looked up on every call instead of stored, because the list may change while a client still
  // holds this interface. A result of -1 makes the entry invalid, and the other methods then
  // answer with empty values.
  int Row() const {
    const IndexList* list = tree_.List();
    return HasRows(list) ? RowOfOrdinal(*list, ordinal_).value_or(-1) : -1;
  }

  // The reference stays good because the tree deletes its entries in its own destructor.
  const IndexTreeAccessible& tree_;
  int ordinal_;
};

int OrdinalOf(const QAccessibleInterface* entry) {
  auto* own = dynamic_cast<const IndexEntryAccessible*>(entry);
  return own ? own->Ordinal() : -1;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // Qt offers the factory other objects too; null leaves them to other factories.
  auto* widget = dynamic_cast<IndexListWidget*>(object);
  return widget ? new IndexTreeAccessible(widget) : nullptr;
}

IndexTreeAccessible* TreeOf(IndexListWidget* widget) {
  return dynamic_cast<IndexTreeAccessible*>(QAccessible::queryAccessibleInterface(widget));
}

void Tell(QAccessibleInterface* entry, QAccessible::Event kind) {
  if (!entry) return;
  QAccessibleEvent event(entry, kind);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

IndexTreeAccessible::IndexTreeAccessible(IndexListWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Tree) {}

IndexTreeAccessible::~IndexTreeAccessible() {
  // Registered interfaces belong to Qt's cache, so they are deleted through their ids. Slots still
  // 0 were never made.
  for (QAccessible::Id id : entries_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

IndexListWidget* IndexTreeAccessible::Widget() const { return static_cast<IndexListWidget*>(widget()); }

const IndexList* IndexTreeAccessible::List() const {
  const IndexList* list = Widget()->List();
  return HasRows(list) ? list : nullptr;
}

QString IndexTreeAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return IndexDialog::tr("Contents");
  return QAccessibleWidget::text(kind);
}

int IndexTreeAccessible::childCount() const {
  return List() ? static_cast<int>(ChildRows(*List(), -1).size()) : 0;
}

QAccessibleInterface* IndexTreeAccessible::child(int index) const {
  return List() ? ChildAt(*this, -1, index) : nullptr;
}

int IndexTreeAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return List() ? IndexAmong(*this, -1, child) : -1;
}

QAccessibleInterface* IndexTreeAccessible::focusChild() const {
  const IndexList* list = List();
  return list && list->cursor ? Entry(EntryOrdinal(*list, *list->cursor)) : nullptr;
}

// The entry painted there, however deep it hangs.
QAccessibleInterface* IndexTreeAccessible::childAt(int x, int y) const {
  const IndexList* list = List();
  QPoint local = Widget()->mapFromGlobal(QPoint(x, y));
  std::optional<int> row;
  if (list && Widget()->rect().contains(local)) row = IndexRowAt(list, local.y());
  // The row found may be a later row of a wrapped entry, so it is taken back to the entry's first
  // row before the ordinal is worked out.
  return row ? Entry(EntryOrdinal(*list, IndexEntryStart(list, *row))) : nullptr;
}

QAccessibleInterface* IndexTreeAccessible::Entry(int ordinal) const {
  const IndexList* list = List();
  if (!list || ordinal < 0 || !RowOfOrdinal(*list, ordinal)) return nullptr;
  // Entries can be asked for in any order. Asking for ordinal 5 first grows the table to six
  // slots, and 0 marks those not made yet.
  if (ordinal >= static_cast<int>(entries_.size())) entries_.resize(ordinal + 1, 0);
  if (!entries_[ordinal])
    entries_[ordinal] = QAccessible::registerAccessibleInterface(new IndexEntryAccessible(*this, ordinal));
  return QAccessible::accessibleInterface(entries_[ordinal]);
}

void InstallIndexAccessible() {
  static bool installed = false;
  if (!installed) QAccessible::installFactory(Factory);
  installed = true;
}

IndexChanges::IndexChanges(IndexListWidget* widget) : widget_(widget) {
  const IndexList* list = widget->List();
  if (!QAccessible::isActive() || !HasRows(list)) return;
  cursor_ = list->cursor;
  // Steps from entry to entry, not row to row, so that the index in states_ is the entry's
  // ordinal.
  for (int i = 0; i < IndexRowCount(*list); i = IndexEntryEnd(list, i)) states_.push_back(list->rows[i].style & kEntryStateBits);
}

// Does its work on leaving the scope, so the object must be created before the model handles the
// input and destroyed after it.
IndexChanges::~IndexChanges() {
  const IndexList* list = widget_->List();
  if (!QAccessible::isActive() || !HasRows(list)) return;
  IndexTreeAccessible* tree = TreeOf(widget_);
  int n = 0;
  for (int i = 0; i < IndexRowCount(*list) && n < static_cast<int>(states_.size()); i = IndexEntryEnd(list, i), ++n) {
    unsigned char now = list->rows[i].style & kEntryStateBits, before = states_[n];
    // The exclusive or keeps just the bits that differ: an entry that was visible and is now
    // visible and expanded gives a state change but no show event.
    if ((now ^ before) & kIndexExpanded) {
      QAccessible::State changes;
      // The event names the states that changed, not their new values. Both flip together, since
      // state() reports them as opposites.
      changes.expanded = changes.collapsed = true;
      QAccessibleStateChangeEvent event(tree->Entry(n), changes);
      QAccessible::updateAccessibility(&event);
    }
    if ((now ^ before) & kIndexVisible) Tell(tree->Entry(n), now & kIndexVisible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
  }
  if (list->cursor != cursor_) AnnounceIndexCursor(widget_);
}

void AnnounceIndexCursor(IndexListWidget* widget) {
  // Without keyboard focus in the list a focus event would pull the client away from the widget
  // really in use.
  IndexTreeAccessible* tree = QAccessible::isActive() && widget->hasFocus() ? TreeOf(widget) : nullptr;
  if (tree) Tell(tree->focusChild(), QAccessible::Focus);
}

}  // namespace dovrel
