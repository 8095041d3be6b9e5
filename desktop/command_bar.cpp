// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/command_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <span>
#include <vector>

#include "desktop/button_icons.h"
#include "shell/command_table.h"
#include "shell/commands.h"

namespace dovrel {

namespace {

// Turns the command tables into one tool bar that holds the menu bar, the buttons and, if asked
// for, a close button. Every table entry with a command goes through ActionFor, which keeps a
// single QAction per command in bar.actions, so menus and buttons share its text, check mark and
// shortcut. BuildCommandBar has to run first: it fills that map from the menus, then the context
// menu's items, then the buttons, and BuildContextMenu only looks actions up in it.
QString Text(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

// The tables' texts go through the translations by their English text.
QString Translated(const char16_t* s) { return QCoreApplication::translate("Menu", Text(s).toUtf8().constData()); }

QAction* ActionFor(CommandBar& bar, QWidget* window, uint16_t command, const std::function<void(uint16_t)>& run) {
  // A reference to the map's slot, which is null the first time a command is met; the assignment
  // below fills it for later callers.
  QAction*& action = bar.actions[command];
  if (action) return action;
  action = new QAction(window);
  action->setIconVisibleInMenu(false);
  // Both are captured by value, so the action does not depend on the caller's run outliving the
  // build.
  QObject::connect(action, &QAction::triggered, window, [run, command] { run(command); });
  window->addAction(action);  // its shortcut works wherever the focus is in the window
  return action;
}

void AddItems(CommandBar& bar, QMenu* menu, QWidget* window, std::span<const MenuItem> items,
              const std::function<void(uint16_t)>& run);

// A submenu of choices, each checked, gets round marks: one of them holds.
void AddSubmenu(CommandBar& bar, QMenu* menu, QWidget* window, const MenuItem& item,
                const std::function<void(uint16_t)>& run) {
  QMenu* sub = menu->addMenu(Translated(item.text));
  AddItems(bar, sub, window, item.submenu, run);
  // One separator or plain command among the items is enough to make this false, and the submenu
  // then keeps independent marks.
  bool choices = std::all_of(item.submenu.begin(), item.submenu.end(), [](const MenuItem& i) { return i.checkable; });
  if (!choices) return;
  // An action group is exclusive by default, so checking one choice clears the others.
  auto* group = new QActionGroup(sub);
  for (QAction* action : sub->actions()) group->addAction(action);
}

void AddItems(CommandBar& bar, QMenu* menu, QWidget* window, std::span<const MenuItem> items,
              const std::function<void(uint16_t)>& run) {
  for (const MenuItem& item : items) {
    // A submenu's title has no command either, so it must be told apart before the separator test
    // below, which would turn it into a line.
    if (!item.command && !item.submenu.empty()) {
      AddSubmenu(bar, menu, window, item, run);
      continue;
    }
    if (!item.command) {
      menu->addSeparator();
      continue;
    }
    QAction* action = ActionFor(bar, window, item.command, run);
    action->setText(Translated(item.text));
    action->setCheckable(item.checkable);
    // Text after a tab is shown in the menu's shortcut column without binding the key. Other
    // shortcuts are set on the action and do work.
    if (item.shortcut && item.shownOnly)
      action->setText(action->text() + '\t' + QKeySequence(Text(item.shortcut)).toString(QKeySequence::NativeText));
    else if (item.shortcut)
      action->setShortcut(QKeySequence(Text(item.shortcut), QKeySequence::PortableText));
    menu->addAction(action);
  }
}

QMenuBar* BuildMenuBar(CommandBar& bar, QWidget* window, const std::function<void(uint16_t)>& run) {
  auto* menuBar = new QMenuBar(window);
  menuBar->setNativeMenuBar(false);
  menuBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);  // the buttons follow it at once
  for (const Menu& menu : MenuBarMenus())
    AddItems(bar, menuBar->addMenu(Translated(menu.title)), window, menu.items, run);
  // Ctrl+= is Ctrl++ without Shift on most keyboards.
  QAction* zoomIn = bar.actions[kCommandZoomIn];
  // setShortcuts replaces the whole list, so the shortcut from the table is passed again. The
  // action must already have been made by the menus above, or the lookup would give null.
  zoomIn->setShortcuts({zoomIn->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  // Right to left, a menu bar measures its items mirrored within the width it
  // has, too small at first, and would keep them all in its extension menu:
  // it is measured left to right.
  menuBar->setLayoutDirection(Qt::LeftToRight);
  menuBar->setMinimumWidth(menuBar->sizeHint().width());
  menuBar->unsetLayoutDirection();
  return menuBar;
}

}  // namespace

QMenu* BuildContextMenu(const CommandBar& bar, QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (const MenuItem& item : ContextMenuItems()) {
    // Looked up, not created: a command without an action is left out of the menu.
    auto it = bar.actions.find(item.command);
    if (!item.command)
      menu->addSeparator();
    else if (it != bar.actions.end())
      menu->addAction(it->second);
  }
  return menu;
}

CommandBar BuildCommandBar(QWidget* window, bool closeButton, const std::function<void(uint16_t)>& run) {
  CommandBar bar;
  bar.bar = new QToolBar(window);
  bar.bar->setMovable(false);
  bar.bar->setFloatable(false);
  bar.bar->setIconSize(QSize(kButtonImageSize, kButtonImageSize));
  bar.bar->setFocusPolicy(Qt::NoFocus);
  bar.bar->toggleViewAction()->setEnabled(false);
  // Built before the buttons, so that a button whose command is also in a menu finds its action
  // with the text already set.
  bar.menuBar = BuildMenuBar(bar, window, run);
  for (const MenuItem& item : ContextMenuItems()) {
    if (!item.text) continue;  // the menu's own
    QAction* action = ActionFor(bar, window, item.command, run);
    action->setText(Translated(item.text));
    action->setCheckable(item.checkable);
  }
  bar.bar->addWidget(bar.menuBar);
  std::vector<QIcon> icons = ButtonIcons();
  for (const ToolButton& button : ToolButtons()) {
    QAction* action = ActionFor(bar, window, button.command, run);
    // An image number that is negative or beyond the icons read leaves the button without an icon.
    if (button.image >= 0 && button.image < static_cast<int>(icons.size())) action->setIcon(icons[button.image]);
    QString tooltip = Translated(button.tooltip);
    action->setToolTip(tooltip);
    // Only a command that no menu has named still lacks a text here; its tooltip then serves as
    // one.
    if (action->text().isEmpty()) action->setText(tooltip);
    bar.bar->addAction(action);
  }
  if (closeButton) {
    // Takes the width left over, so the close button sits at the far end of the bar.
    auto* spacer = new QWidget(bar.bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar.bar->addWidget(spacer);
    bar.closeAction = bar.bar->addAction(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    QObject::connect(bar.closeAction, &QAction::triggered, window, [run] { run(kCommandExit); });
  }
  return bar;
}

}  // namespace dovrel
