#include "desktop/command_bar.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include <span>
#include <vector>

#include "platform/image_surface_qt.h"
#include "platform/surface.h"
#include "shell/command_table.h"
#include "shell/commands.h"

namespace {

QString Text(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

std::vector<QImage> ButtonImages() {
  std::vector<QImage> images;
  Bitmap* bitmap = LoadBitmapResource(kButtonBitmap);
  if (const QImage* strip = ImageOfBitmap(bitmap))
    for (int x = 0; x + kButtonImageSize <= strip->width(); x += kButtonImageSize)
      images.push_back(strip->copy(x, 0, kButtonImageSize, kButtonImageSize));
  DeleteBitmap(bitmap);
  return images;
}

QAction* ActionFor(CommandBar& bar, QWidget* window, uint16_t command, const std::function<void(uint16_t)>& run) {
  QAction*& action = bar.actions[command];
  if (action) return action;
  action = new QAction(window);
  action->setIconVisibleInMenu(false);
  QObject::connect(action, &QAction::triggered, window, [run, command] { run(command); });
  window->addAction(action);  // its shortcut works wherever the focus is in the window
  return action;
}

void AddMenu(CommandBar& bar, QMenuBar* menuBar, QWidget* window, const char16_t* title,
             std::span<const MenuItem> items, const std::function<void(uint16_t)>& run) {
  QMenu* menu = menuBar->addMenu(Text(title));
  for (const MenuItem& item : items) {
    if (!item.command) {
      menu->addSeparator();
      continue;
    }
    QAction* action = ActionFor(bar, window, item.command, run);
    action->setText(Text(item.text));
    action->setCheckable(item.checkable);
    if (item.shortcut) action->setShortcut(QKeySequence(Text(item.shortcut), QKeySequence::PortableText));
    menu->addAction(action);
  }
}

QMenuBar* BuildMenuBar(CommandBar& bar, QWidget* window, const std::function<void(uint16_t)>& run) {
  auto* menuBar = new QMenuBar(window);
  menuBar->setNativeMenuBar(false);
  menuBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);  // the buttons follow it at once
  AddMenu(bar, menuBar, window, kFileMenuTitle, FileMenuItems(), run);
  AddMenu(bar, menuBar, window, kGoMenuTitle, GoMenuItems(), run);
  AddMenu(bar, menuBar, window, kEditMenuTitle, EditMenuItems(), run);
  AddMenu(bar, menuBar, window, kViewMenuTitle, ViewMenuItems(), run);
  // Ctrl+= is Ctrl++ without Shift on most keyboards.
  QAction* zoomIn = bar.actions[kCommandZoomIn];
  zoomIn->setShortcuts({zoomIn->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  return menuBar;
}

}  // namespace

QMenu* BuildContextMenu(const CommandBar& bar, QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (const MenuItem& item : ContextMenuItems()) {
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
  bar.menuBar = BuildMenuBar(bar, window, run);
  for (const MenuItem& item : ContextMenuItems()) {
    if (!item.text) continue;  // the menu's own
    QAction* action = ActionFor(bar, window, item.command, run);
    action->setText(Text(item.text));
    action->setCheckable(item.checkable);
  }
  bar.bar->addWidget(bar.menuBar);
  std::vector<QImage> images = ButtonImages();
  for (const ToolButton& button : ToolButtons()) {
    QAction* action = ActionFor(bar, window, button.command, run);
    if (button.image >= 0 && button.image < static_cast<int>(images.size()))
      action->setIcon(QIcon(QPixmap::fromImage(images[button.image])));
    action->setToolTip(Text(button.tooltip));
    if (action->text().isEmpty()) action->setText(Text(button.tooltip));
    bar.bar->addAction(action);
  }
  if (closeButton) {
    auto* spacer = new QWidget(bar.bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar.bar->addWidget(spacer);
    bar.closeAction = bar.bar->addAction(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    QObject::connect(bar.closeAction, &QAction::triggered, window, [run] { run(kCommandExit); });
  }
  return bar;
}
