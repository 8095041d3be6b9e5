/*
 * Turns dialog template text into a DialogTemplate. ReadTemplateLines hands over the tokens of
 * each line, and the first word picks the parser: the dialog line, the font line or a control. The
 * parsers answer false for a malformed line, which becomes the line number returned to the caller.
 * Fields are written as they are read, so after a failure the result may be partly filled.
 */
#include "platform/dialog_template.h"

#include <cstring>

#include "platform/template_tokens.h"

namespace {

struct KindName {
  const char* name;
  ControlKind kind;
};
const KindName kKinds[] = {
    {"text", ControlKind::Text},     {"picture", ControlKind::Picture}, {"edit", ControlKind::Edit},
    {"list", ControlKind::List},     {"radio", ControlKind::Radio},     {"button", ControlKind::Button},
    {"ownerdraw", ControlKind::OwnerDrawButton},
};

struct OptionName {
  const char* name;
  uint32_t bit;
};
const OptionName kOptions[] = {
    {"centre", kControlCentre},       {"right", kControlRight},
    {"border", kControlBorder},       {"sorted", kControlSorted},
    {"notify", kControlNotify},       {"vscroll", kControlVerticalScroll},
    {"multiline", kControlMultiLine}, {"autohscroll", kControlAutoHorizontalScroll},
    {"autovscroll", kControlAutoVerticalScroll}, {"noprefix", kControlNoPrefix},
    {"tabstop", kControlTabStop},
};

// Both limits are inclusive, and a quoted number is refused. `out` is written only on success.
bool Number(const TemplateToken& t, int32_t* out, long low, long high) {
  long v = 0;
  if (t.quoted || !ParseTemplateNumber(t.word, &v) || v < low || v > high) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

bool ParseOption(const std::string& word, ControlTemplate* c) {
  for (const OptionName& o : kOptions)
    if (word == o.name) {
      c->options |= o.bit;
      return true;
    }
  // True only when the word starts with the prefix; the 7 characters are then cut off, so
  // "bitmap=120" gives 120.
  if (word.rfind("bitmap=", 0) == 0) {
    int32_t id = 0;
    if (!Number(TemplateToken{false, word.substr(7), {}}, &id, 0, 65535)) return false;
    c->bitmapId = static_cast<uint16_t>(id);
    return true;
  }
  return false;
}

bool ParseControl(const std::vector<TemplateToken>& t, ControlTemplate* c) {
  const KindName* kind = nullptr;
  for (const KindName& k : kKinds)
    if (!t[0].quoted && t[0].word == k.name) kind = &k;
  // The kind and five numbers are required, and this test must come before t[1] to t[5] are read.
  if (!kind || t.size() < 6) return false;
  *c = ControlTemplate{kind->kind, 0, 0, 0, 0, 0, 0, 0, {}};
  if (!Number(t[1], &c->id, -1, 65535) || !Number(t[2], &c->x, 0, 32767) || !Number(t[3], &c->y, 0, 32767) ||
      !Number(t[4], &c->width, 0, 32767) || !Number(t[5], &c->height, 0, 32767))
    return false;
  for (size_t i = 6; i < t.size(); ++i) {
    if (t[i].quoted) {
      // Quoted text is accepted only as the last token, so an option after it makes the line
      // wrong.
      if (i + 1 != t.size()) return false;
      c->text = t[i].text;
    } else if (!ParseOption(t[i].word, c)) {
      return false;
    }
  }
  return true;
}

bool ParseDialogLine(const std::vector<TemplateToken>& t, DialogTemplate* d) {
  // Zero sizes are refused here, though a control may have them.
  if (t.size() < 4 || !Number(t[1], &d->width, 1, 32767) || !Number(t[2], &d->height, 1, 32767) || !t[3].quoted)
    return false;
  d->caption = t[3].text;
  for (size_t i = 4; i < t.size(); ++i) {
    if (!t[i].quoted && t[i].word == "centre") d->centred = true;
    else if (!t[i].quoted && t[i].word == "okbutton") d->okButton = true;
    else return false;
  }
  return true;
}

bool ParseFontLine(const std::vector<TemplateToken>& t, DialogTemplate* d) {
  // Takes exactly three tokens. A later font line replaces an earlier one.
  if (t.size() != 3 || !Number(t[1], &d->fontSize, 1, 200) || !t[2].quoted) return false;
  d->fontFace = t[2].text;
  return true;
}

}  // namespace

int ParseDialogTemplate(const std::string& text, DialogTemplate* dialog) {
  *dialog = DialogTemplate{0, 0, {}, false, false, 8, {}, {}};
  bool seenDialog = false;
  int bad = ReadTemplateLines(text, [&](const std::vector<TemplateToken>& t) {
    if (t[0].quoted) return false;
    if (t[0].word == "dialog") {
      // A second dialog line is an error, even when it is well formed.
      bool ok = !seenDialog && ParseDialogLine(t, dialog);
      seenDialog = true;
      return ok;
    }
    // Font and control lines count as wrong until a dialog line has come.
    if (!seenDialog) return false;
    if (t[0].word == "font") return ParseFontLine(t, dialog);
    ControlTemplate c;
    if (!ParseControl(t, &c)) return false;
    dialog->controls.push_back(c);
    return true;
  });
  return bad ? bad : seenDialog ? 0 : 1;
}
