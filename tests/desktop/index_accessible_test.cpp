// SPDX-License-Identifier: GPL-3.0-or-later
// The contents list as assistive technology reads it: a tree of months,
// weeks and lessons, their open and closed states, the cursor's entry
// focused, and what the keyboard changes told as it happens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "desktop/index_dialog.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"

namespace dovrel {

namespace {

// Points come in their canonical order, whatever order a source wrote them in.
QString Canonical(const char* text) { return QString::fromUtf8(text).normalized(QString::NormalizationForm_C); }
// Brought to the same form as Canonical() gives, so that both sides of a comparison have their
// points in one order.
QString NameOf(QAccessibleInterface* entry) {
  return entry->text(QAccessible::Name).normalized(QString::NormalizationForm_C);
}

// Looks at direct children alone, and gives the first match or null, so callers check the result
// before using it.
QAccessibleInterface* Named(QAccessibleInterface* parent, const QString& name) {
  for (int i = 0; i < parent->childCount(); ++i)
    if (NameOf(parent->child(i)) == name) return parent->child(i);
  return nullptr;
}

// The dialog on `lesson`, shown and active, with the list's interface.
void WithTree(uint16_t lesson, const std::function<void(IndexDialog&, QAccessibleInterface*)>& check) {
  SetResourceTable(BuiltInResources());
  AppState app{};
  app.font.fontBase = 1488;
  app.currentLesson = lesson;
  IndexDialogState state{};
  // The dialog lives inside this callback, so a check must not keep the dialog or its interfaces
  // for later. An ASSERT in here leaves just the callback: the check is then skipped, with the
  // failure recorded.
  RunIndexDialog(state, app, [&](IndexDialogState& s) {
    IndexDialog dialog(s, nullptr, QSize(320, 360));
    dialog.show();
    // Keyboard focus belongs to the active window, and the checks read focused states, so the
    // dialog must be active before they start.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(dialog.List());
    ASSERT_NE(tree, nullptr);
    check(dialog, tree);
  });
}

TEST(IndexAccessible, ATreeOfMonthsAndLessonsOpenAtTheCurrentLessonWhichHasTheFocus) {
  WithTree(64, [](IndexDialog& dialog, QAccessibleInterface* tree) {
    EXPECT_EQ(tree->role(), QAccessible::Tree);
    EXPECT_EQ(tree->text(QAccessible::Name), QStringLiteral("Contents"));
    ASSERT_EQ(tree->childCount(), 12) << "the months at the top";
    EXPECT_EQ(NameOf(tree->child(0)), Canonical("חֹדֶשׁ תִּשְׁרֵי"));
    // Child and index must agree both ways: the entry fetched at 5 reports 5 as its place.
    EXPECT_EQ(tree->indexOfChild(tree->child(5)), 5);

    QAccessibleInterface* tishrei = tree->child(0);
    EXPECT_EQ(tishrei->role(), QAccessible::TreeItem);
    EXPECT_EQ(tishrei->parent(), tree);
    ASSERT_EQ(tishrei->childCount(), 16);
    QAccessibleInterface* first = tishrei->child(0);
    EXPECT_TRUE(NameOf(first).startsWith(Canonical("שִׁעוּר א': ")));
    EXPECT_EQ(first->parent(), tishrei);
    EXPECT_EQ(tishrei->indexOfChild(first), 0);
    // A lesson is a leaf, with nothing to open.
    EXPECT_FALSE(first->state().expandable);

    QAccessibleInterface* cheshvan = tree->child(1);
    EXPECT_EQ(NameOf(cheshvan), Canonical("חֹדֶשׁ חֶשְׁוָן"));
    // Being expandable says nothing about open or closed, so collapsed and expanded are checked as
    // well, and must be opposites.
    EXPECT_TRUE(cheshvan->state().expandable && cheshvan->state().collapsed && !cheshvan->state().expanded);
    // A closed month still counts its lessons as children; they are marked invisible, not left
    // out.
    ASSERT_GT(cheshvan->childCount(), 0);
    EXPECT_TRUE(cheshvan->child(0)->state().invisible) << "a closed month hides its lessons";

    // Kislev holds weeks, and the weeks its lessons.
    QAccessibleInterface* kislev = Named(tree, Canonical("חֹדֶשׁ כִּסְלֵו"));
    ASSERT_NE(kislev, nullptr);
    ASSERT_GT(kislev->childCount(), 0);
    QAccessibleInterface* week = kislev->child(0);
    EXPECT_TRUE(week->state().expandable);
    ASSERT_GT(week->childCount(), 0);
    // The letters are the number 39: the first lesson of Kislev's first week.
    EXPECT_TRUE(NameOf(week->child(0)).startsWith(Canonical("שִׁעוּר ל\"ט")));
    EXPECT_EQ(week->child(0)->parent(), week);

    QAccessibleInterface* focused = tree->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->state().focused && focused->state().selected);
    // Not offscreen either: the list has to open scrolled to the current lesson.
    EXPECT_FALSE(focused->state().invisible || focused->state().offscreen);
    // A lesson may sit under a week, so its parent need not be the month; the climb stops at the
    // entry directly below the tree.
    QAccessibleInterface* month = focused->parent();
    while (month->parent() != tree) month = month->parent();
    EXPECT_TRUE(month->state().expanded) << "the current lesson's month is open";
    // Accessible rectangles are in screen coordinates, so the list's own rectangle is mapped to
    // the screen before the two are compared.
    QRect list(dialog.List()->mapToGlobal(QPoint(0, 0)), dialog.List()->size());
    EXPECT_TRUE(list.contains(focused->rect())) << "the entry is where the list paints it";
    EXPECT_EQ(tree->childAt(focused->rect().center().x(), focused->rect().center().y()), focused);
  });
}

// What the keyboard does shows in the entries' states at once.
TEST(IndexAccessible, TheFocusFollowsTheCursorAndAClosedMonthHidesItsLessons) {
  WithTree(64, [](IndexDialog& dialog, QAccessibleInterface* tree) {
    QAccessibleInterface* start = tree->focusChild();
    QAccessibleInterface* month = start->parent();
    while (month->parent() != tree) month = month->parent();
    QTest::keyClick(dialog.List(), Qt::Key_Down);
    QAccessibleInterface* next = tree->focusChild();
    // Comparing pointers works because an entry keeps one interface for as long as the dialog is
    // up.
    ASSERT_NE(next, start);
    EXPECT_TRUE(next->state().focused);
    EXPECT_FALSE(start->state().focused || start->state().selected);

    while (tree->focusChild() != month) QTest::keyClick(dialog.List(), Qt::Key_Left);
    // The loop above stopped with the cursor on the month itself; from there one more Left closes
    // it.
    QTest::keyClick(dialog.List(), Qt::Key_Left);
    EXPECT_TRUE(month->state().collapsed && !month->state().expanded);
    for (int i = 0; i < month->childCount(); ++i) EXPECT_TRUE(month->child(i)->state().invisible);
    // The entry that had the cursor at the start is hidden along with the month and has no area on
    // screen, though its interface can still be asked.
    EXPECT_TRUE(start->state().invisible && start->rect().isEmpty());
    QTest::keyClick(dialog.List(), Qt::Key_Right);
    EXPECT_TRUE(month->state().expanded);
    EXPECT_FALSE(month->child(0)->state().invisible);
  });
}

}  // namespace

}  // namespace dovrel
