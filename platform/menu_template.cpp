/*
 * Parses menu text line by line into a tree of entries. ParseEntry accepts a line only if its
 * tokens have exactly the expected shape, while ParseMenuTemplate keeps a stack of the lists still
 * open, so an entry lands in the innermost popup.
 */
#include "platform/menu_template.h"

#include "platform/template_tokens.h"

namespace {

bool ParseEntry(const std::vector<TemplateToken>& t, MenuEntry* e) {
  const std::string& w = t[0].word;
  if (w == "separator" && t.size() == 1) {
    *e = MenuEntry{MenuEntry::Separator, 0, {}, {}};
    return true;
  }
  if (w == "popup" && t.size() == 2 && t[1].quoted) {
    *e = MenuEntry{MenuEntry::Popup, 0, t[1].text, {}};
    return true;
  }
  long command = 0;
  // The range 1 to 65535 lets the command fit uint16_t and rules out 0.
  if (w == "item" && t.size() == 3 && !t[1].quoted && ParseTemplateNumber(t[1].word, &command) && command > 0 &&
      command < 65536 && t[2].quoted) {
    *e = MenuEntry{MenuEntry::Item, static_cast<uint16_t>(command), t[2].text, {}};
    return true;
  }
  return false;
}

}  // namespace

int ParseMenuTemplate(const std::string& text, std::vector<MenuEntry>* entries) {
  entries->clear();
  std::vector<std::vector<MenuEntry>*> open{entries};
  int bad = ReadTemplateLines(text, [&](const std::vector<TemplateToken>& t) {
    if (t[0].quoted) return false;
    if (t[0].word == "end" && t.size() == 1) {
      // The bottom of the stack is the root list, which no "end" may close.
      if (open.size() == 1) return false;
      open.pop_back();
      return true;
    }
    MenuEntry e;
    if (!ParseEntry(t, &e)) return false;
    open.back()->push_back(e);
    // The pointer stays valid because the parent list cannot grow, and so move its entries, until
    // this popup is closed.
    if (e.kind == MenuEntry::Popup) open.push_back(&open.back()->back().children);
    return true;
  });
  if (bad || open.size() == 1) return bad;
  std::vector<std::string> lines = SplitTemplateLines(text);
  // A last empty line, as a final newline leaves, is not counted: two lines with the last one
  // empty give 1 + 1 = 2.
  size_t counted = lines.back().empty() ? lines.size() - 1 : lines.size();
  return static_cast<int>(counted + 1);
}
