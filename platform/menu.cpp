/*
 * Builds Qt menus from menu templates and lets the program reach their items by command number.
 * Each item's action carries its command and its intended check mark as dynamic properties, and
 * that stored mark, not Qt's own checked flag, is the state that counts. Choosing an item posts a
 * command message to the menu's owner, which handles it later from the message loop.
 */
#include "platform/menu.h"

#include <QAction>

#include <new>
#include <string>

#include "platform/menu_record.h"
#include "platform/menu_template.h"
#include "platform/resources.h"
#include "platform/window_record.h"

namespace {

const char kChecked[] = "dovrelChecked";
const char kCommand[] = "dovrelCommand";

// The label and the shortcut text, which the desktop menu shows at the right.
QString DisplayText(const std::u16string& text) { return ToQString(text).replace(QChar(8), QChar('\t')); }

void AddEntries(Menu* menu, QMenu* into, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Separator) {
      into->addSeparator();
    } else if (e.kind == MenuEntry::Popup) {
      QMenu* sub = into->addMenu(DisplayText(e.text));
      // Only popups directly under the root are listed as drop-downs; nested ones are reached
      // through their parent.
      if (into == menu->root.get()) menu->dropDowns.push_back(sub);
      AddEntries(menu, sub, e.children);
    } else {
      // An item shows a check box only once the program gives it a check
      // mark, so plain commands look like plain commands.
      QAction* action = into->addAction(DisplayText(e.text));
      action->setProperty(kChecked, false);
      action->setProperty(kCommand, e.command);
      uint16_t command = e.command;
      // Choosing an item never changes its check mark; the program sets it.
      QObject::connect(action, &QAction::triggered, action, [menu, action, command] {
        // Qt has already flipped a checkable action by the time it reports the trigger, so the
        // stored mark is put back.
        action->setChecked(action->property(kChecked).toBool());
        // The owner is read at the moment of choice, so it may be set or changed after the menu is
        // loaded.
        if (menu->owner) PostMessage(menu->owner, kMsgCommand, MakeParam(command, 0), 0);
      });
    }
  }
}

// Searches depth first, and the first item with the command wins. The isValid test keeps
// separators, which carry no command, from answering to command 0.
QAction* FindAction(QMenu* in, uint16_t command) {
  for (QAction* a : in->actions()) {
    if (a->menu()) {
      if (QAction* found = FindAction(a->menu(), command)) return found;
    } else if (a->property(kCommand).isValid() && a->property(kCommand).toUInt() == command) {
      return a;
    }
  }
  return nullptr;
}

QAction* Find(Menu* menu, uint16_t command) { return menu ? FindAction(menu->root.get(), command) : nullptr; }

}  // namespace

Menu* LoadMenuFromText(const char* text) {
  std::vector<MenuEntry> entries;
  // One bad line rejects the whole menu; no partly built menu is returned.
  if (!text || ParseMenuTemplate(text, &entries) != 0) return nullptr;
  Menu* menu = new (std::nothrow) Menu;
  if (!menu) return nullptr;
  menu->root = std::make_unique<QMenu>();
  AddEntries(menu, menu->root.get(), entries);
  return menu;
}

Menu* LoadMenuResource(uint16_t id) {
  const ResourceEntry* e = FindResource(kResourceMenu, id);
  if (!e) return nullptr;
  // Copied with its size because LoadMenuFromText needs terminated text, which the string's c_str
  // supplies.
  std::string text(reinterpret_cast<const char*>(e->bytes), e->size);
  return LoadMenuFromText(text.c_str());
}

void DestroyMenu(Menu* menu) { delete menu; }

int SetMenuItemCheck(Menu* menu, uint16_t command, bool checked) {
  QAction* a = Find(menu, command);
  if (!a) return -1;
  a->setProperty(kChecked, checked);
  // Even a call with false makes the item checkable, and nothing here undoes that.
  a->setCheckable(true);
  a->setChecked(checked);
  return checked ? 1 : 0;
}

int MenuItemCheck(Menu* menu, uint16_t command) {
  QAction* a = Find(menu, command);
  return a ? (a->property(kChecked).toBool() ? 1 : 0) : -1;
}

int SetMenuItemEnabled(Menu* menu, uint16_t command, bool enabled) {
  QAction* a = Find(menu, command);
  if (!a) return -1;
  a->setEnabled(enabled);
  return enabled ? 1 : 0;
}

void SetMenuOwner(Menu* menu, Window* owner) {
  if (menu) menu->owner = owner;
}

// Triggering runs the handler connected in AddEntries, so the command is posted, not sent
// directly. The result is true even when the menu has no owner to receive it.
bool ChooseMenuCommand(Menu* menu, uint16_t command) {
  QAction* a = Find(menu, command);
  if (!a || !a->isEnabled()) return false;
  a->trigger();
  return true;
}
