/*
 * Reads shortcut tables from text and matches key presses against them. Each line is split into
 * two tokens by the template reader, the first parsed into modifier bits and a key code, the
 * second into a command number. A loaded table is then searched for each key-down message, and a
 * match is sent on as a command message.
 */
#include "platform/accelerators.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/resources.h"
#include "platform/template_tokens.h"
#include "platform/window.h"

namespace {

struct KeyName {
  const char* name;
  uint16_t key;
};
const KeyName kKeyNames[] = {
    {"Home", kKeyHome},     {"End", kKeyEnd},       {"PageUp", kKeyPrior}, {"PageDown", kKeyNext},
    {"Left", kKeyLeft},     {"Up", kKeyUp},         {"Right", kKeyRight},  {"Down", kKeyDown},
    {"Enter", kKeyReturn},  {"Escape", kKeyEscape}, {"Space", kKeySpace},  {"Tab", kKeyTab},
    {"Delete", kKeyDelete}, {"Insert", kKeyInsert}, {"Backspace", kKeyBack},
};

// Names are case-sensitive: "A" is a key, "a" is not. A lone "F" is taken as the letter before the
// function keys F1 to F24 are tried.
bool ParseKey(const std::string& name, uint16_t* key) {
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    *key = static_cast<uint16_t>(name[0]);
    return true;
  }
  long f = 0;
  if (name.size() >= 2 && name[0] == 'F' && ParseTemplateNumber(name.substr(1), &f) && f >= 1 && f <= 24) {
    *key = static_cast<uint16_t>(kKeyF1 + f - 1);
    return true;
  }
  for (const KeyName& k : kKeyNames)
    if (name == k.name) {
      *key = k.key;
      return true;
    }
  return false;
}

bool ParseShortcut(const std::string& word, uint8_t* modifiers, uint16_t* key) {
  static const struct {
    const char* prefix;
    uint8_t bit;
  } kModifiers[] = {{"Ctrl+", kModControl}, {"Alt+", kModAlt}, {"Shift+", kModShift}};
  *modifiers = 0;
  std::string rest = word;
  // Repeats until a pass strips nothing, so prefixes may come in any order. "Shift+Ctrl+F" loses
  // "Shift+" in the first pass and "Ctrl+" in the second, leaving "F" for ParseKey.
  for (bool found = true; found;) {
    found = false;
    for (const auto& m : kModifiers)
      if (rest.rfind(m.prefix, 0) == 0) {
        *modifiers |= m.bit;
        rest = rest.substr(std::strlen(m.prefix));
        found = true;
      }
  }
  return ParseKey(rest, key);
}

}  // namespace

int ParseAcceleratorTable(const std::string& text, AcceleratorTable* table) {
  table->entries.clear();
  return ReadTemplateLines(text, [table](const std::vector<TemplateToken>& t) {
    Accelerator a{};
    long command = 0;
    // Command 0 is refused, and 65535 is the most that the 16-bit field holds.
    if (t.size() != 2 || t[0].quoted || t[1].quoted || !ParseShortcut(t[0].word, &a.modifiers, &a.key) ||
        !ParseTemplateNumber(t[1].word, &command) || command <= 0 || command > 65535)
      return false;
    a.command = static_cast<uint16_t>(command);
    table->entries.push_back(a);
    return true;
  });
}

AcceleratorTable* LoadAcceleratorTable(uint16_t id) {
  const ResourceEntry* e = FindResource(kResourceAccelerators, id);
  if (!e) return nullptr;
  AcceleratorTable* table = new (std::nothrow) AcceleratorTable;
  if (!table) return nullptr;
  // A single bad line rejects the whole table, since parsing leaves the entries before that line
  // in place.
  if (ParseAcceleratorTable(std::string(reinterpret_cast<const char*>(e->bytes), e->size), table) != 0) {
    delete table;
    return nullptr;
  }
  return table;
}

void DestroyAcceleratorTable(AcceleratorTable* table) { delete table; }

bool TranslateAcceleratorMessage(Window* target, const AcceleratorTable* table, const Message& message) {
  if (!table || (message.message != kMsgKeyDown && message.message != kMsgSystemKeyDown)) return false;
  for (const Accelerator& a : table->entries) {
    // Modifiers must be equal, not just included: Ctrl+Shift+F does not fire an entry for Ctrl+F.
    // With duplicates the first entry wins.
    if (a.key != message.first || a.modifiers != message.modifiers) continue;
    SendMessage(target ? target : message.window, kMsgCommand, MakeParam(a.command, 1), 0);
    return true;
  }
  return false;
}
