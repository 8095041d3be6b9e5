/*
 * Builds tool bars as Qt widgets laid over the owner's client widget and turns clicks on their
 * buttons into messages posted to the owner. Each bar is a Window record whose ToolBarParts hold
 * the Qt bar, menu, images, buttons and tooltips. Calls that change or query a bar find these
 * through Parts, and do nothing or return an empty result when it gives null. Images have to be
 * added before the buttons that use them, as a button takes its icon when it is added.
 */
#include "platform/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <string>

#include "platform/menu.h"
#include "platform/menu_record.h"
#include "platform/image_surface_qt.h"
#include "platform/surface.h"
#include "platform/window_record.h"

struct ToolBarParts {
  QToolBar* bar = nullptr;
  bool atBottom = false;
  Menu* menu = nullptr;
  std::vector<QToolButton*> menuButtons;
  // Images from all added strips in one list; ToolButton::image indexes this list.
  std::vector<QImage> images;
  // Kept apart from the buttons so that tooltips can be set before or after the buttons are added.
  std::vector<std::u16string> tooltips;
  struct Button {
    uint16_t command;
    QAction* action;
    std::u16string tooltip;
  };
  std::vector<Button> buttons;
};

namespace {

ToolBarParts* Parts(Window* w) { return w && !w->destroyed && w->kind == WindowKind::ToolBar ? w->bar : nullptr; }

// The result points into the `buttons` vector, so it must not be kept across AddToolBarButtons.
// Where two buttons share a command, the first one is found.
ToolBarParts::Button* FindButton(ToolBarParts* p, uint16_t command) {
  if (!p) return nullptr;
  for (ToolBarParts::Button& b : p->buttons)
    if (b.command == command) return &b;
  return nullptr;
}

void ApplyTooltips(ToolBarParts* p) {
  // An index past the list gives an empty text. With 3 entries the menu takes entry 0, the first
  // two buttons take 1 and 2, and a third button has its tooltip cleared.
  auto tip = [p](size_t i) { return i < p->tooltips.size() ? p->tooltips[i] : std::u16string(); };
  for (QToolButton* b : p->menuButtons) b->setToolTip(ToQString(tip(0)));
  for (size_t i = 0; i < p->buttons.size(); ++i) {
    p->buttons[i].tooltip = tip(i + 1);
    p->buttons[i].action->setToolTip(ToQString(p->buttons[i].tooltip));
  }
}

}  // namespace

void LayOutToolBars(Window* owner) {
  if (!owner || !owner->client) return;
  for (Window* w : LiveWindows()) {
    ToolBarParts* p = Parts(w);
    if (!p || w->parent != owner) continue;
    int h = p->bar->sizeHint().height(), width = owner->client->width();
    // Positions are worked out from the client's present size, so this has to run again when that
    // changes. In a client 600 pixels high, a bottom bar of height 30 is placed at y = 570.
    p->bar->setGeometry(0, p->atBottom ? owner->client->height() - h : 0, width, h);
  }
}

void ReleaseToolBarParts(Window* w) {
  if (!w->bar) return;
  // The bar goes before the menu because its buttons refer to the menu's drop-downs. It is a child
  // of the owner's client widget, so this has to run before that widget is deleted.
  delete w->bar->bar;
  DestroyMenu(w->bar->menu);
  delete w->bar;
  w->bar = nullptr;
}

Window* CreateToolBar(Window* owner, bool atBottom) {
  if (!owner || owner->destroyed || owner->kind != WindowKind::TopLevel || !owner->client) return nullptr;
  Window* w = NewWindow(WindowKind::ToolBar);
  w->parent = owner;
  w->bar = new ToolBarParts;
  w->bar->atBottom = atBottom;
  QToolBar* bar = new QToolBar(owner->client);
  bar->setIconSize(QSize(16, 16));
  bar->setMovable(false);
  bar->setFloatable(false);
  // Clicking the bar leaves the keyboard focus where it was.
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setAutoFillBackground(true);
  w->bar->bar = bar;
  w->frame = bar;
  LayOutToolBars(owner);
  return w;
}

int ToolBarHeight(Window* w) {
  ToolBarParts* p = Parts(w);
  return p ? p->bar->sizeHint().height() : 0;
}

bool IsToolBarAtBottom(Window* w) {
  ToolBarParts* p = Parts(w);
  return p && p->atBottom;
}

void InsertToolBarMenu(Window* w, Menu* menu) {
  ToolBarParts* p = Parts(w);
  if (!p || !menu) return;
  p->menu = menu;
  SetMenuOwner(menu, w->parent);
  // Menu buttons go ahead of whatever the bar already holds; null means append. Inserting each one
  // before the same action keeps the drop-downs in menu order.
  QAction* before = p->bar->actions().isEmpty() ? nullptr : p->bar->actions().first();
  for (QMenu* dropDown : menu->dropDowns) {
    auto* button = new QToolButton(p->bar);
    button->setText(dropDown->title());
    button->setMenu(dropDown);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    p->bar->insertWidget(before, button);
    p->menuButtons.push_back(button);
  }
  ApplyTooltips(p);
  LayOutToolBars(w->parent);
}

Menu* ToolBarMenu(Window* w) {
  ToolBarParts* p = Parts(w);
  return p ? p->menu : nullptr;
}

int AddToolBarBitmap(Window* w, uint16_t bitmapId, int count, int width, int height) {
  ToolBarParts* p = Parts(w);
  if (!p || count <= 0 || width <= 0 || height <= 0) return -1;
  Bitmap* bitmap = LoadBitmapResource(bitmapId);
  const QImage* strip = ImageOfBitmap(bitmap);
  // New images follow those of earlier strips: if 4 are already there, the next strip starts at 4.
  int first = static_cast<int>(p->images.size());
  if (strip)
    for (int i = 0; i < count; ++i) p->images.push_back(strip->copy(i * width, 0, width, height));
  // The images were copied out, so the bitmap can go now. After this `strip` is only tested for
  // null, as it points to an image that the bitmap owned.
  DeleteBitmap(bitmap);
  return strip ? first : -1;
}

void AddToolBarButtons(Window* w, const ToolButton* buttons, int count) {
  ToolBarParts* p = Parts(w);
  if (!p || !buttons) return;
  Window* owner = w->parent;
  for (int i = 0; i < count; ++i) {
    uint16_t command = buttons[i].command;
    QAction* action = p->bar->addAction(QString());
    int image = buttons[i].image;
    // An index outside the list, such as -1, gives a button without an icon.
    if (image >= 0 && image < static_cast<int>(p->images.size()))
      action->setIcon(QIcon(QPixmap::fromImage(p->images[image])));
    // The action is also the context object, so the connection ends with it. Owner and command are
    // captured by value because the lambda outlives this loop.
    QObject::connect(action, &QAction::triggered, action,
                     [owner, command] { PostMessage(owner, kMsgCommand, MakeParam(command, 0), 0); });
    p->buttons.push_back({command, action, {}});
  }
  ApplyTooltips(p);
  LayOutToolBars(owner);
}

void SetToolBarTooltips(Window* w, const char16_t* const* tooltips, int count) {
  ToolBarParts* p = Parts(w);
  if (!p || !tooltips) return;
  p->tooltips.clear();
  // A null entry is stored as an empty text so that the entries after it stay matched to their
  // buttons.
  for (int i = 0; i < count; ++i) p->tooltips.push_back(tooltips[i] ? tooltips[i] : u"");
  ApplyTooltips(p);
}

void AddToolBarCloseButton(Window* w) {
  ToolBarParts* p = Parts(w);
  if (!p) return;
  // The stretching spacer pushes the close button to the far end. Buttons added later would land
  // beyond it, so call this last.
  auto* spacer = new QWidget(p->bar);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  p->bar->addWidget(spacer);
  // Left out of `buttons`, so it takes no tooltip entry and cannot be found by a command.
  QAction* close = p->bar->addAction(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
  Window* owner = w->parent;
  QObject::connect(close, &QAction::triggered, close, [owner] { PostMessage(owner, kMsgClose, 0, 0); });
}

void SetToolButtonEnabled(Window* w, uint16_t command, bool enabled) {
  if (ToolBarParts::Button* b = FindButton(Parts(w), command)) b->action->setEnabled(enabled);
}

bool PressToolButton(Window* w, uint16_t command) {
  ToolBarParts::Button* b = FindButton(Parts(w), command);
  if (!b || !b->action->isEnabled()) return false;
  b->action->trigger();
  return true;
}

// The text belongs to the button's record and is valid until tooltips are applied again, buttons
// are added or the bar is released.
const char16_t* ToolButtonTooltip(Window* w, uint16_t command) {
  ToolBarParts::Button* b = FindButton(Parts(w), command);
  return b ? b->tooltip.c_str() : nullptr;
}
