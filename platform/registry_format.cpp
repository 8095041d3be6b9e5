// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry_format.h"

#include <cstdio>
#include <optional>

#include "textcode/utf8.h"

namespace dovrel {

namespace {

// Converts between export text and RegistryData, keeping no state between calls. Reading brings
// the text to UTF-8, joins continued lines under the number of their first physical line, then
// takes each line as a section or a value of the section above it. A line that fails leaves its
// reason in a Failure, which goes to the skipped list while reading goes on; only a wrong or
// absent header stops it. Writing tries the quoted text first, then dword, then hex bytes, which
// can hold what the other two cannot.
const char kHeader[] = "Windows Registry Editor Version 5.00";
const char kRoot[] = "HKEY_CURRENT_USER";

struct Failure {
  std::string reason;
};

// --- reading -------------------------------------------------------------

std::string Trim(const std::string& s) {
  // Taking \r as blank lets files with CRLF line ends read like those with LF.
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// A quoted text at s[*i] (the opening quote), with \\ and \" escapes.
bool ReadQuoted(const std::string& s, size_t* i, std::u16string* out) {
  // On success *i stands just past the closing quote, so the caller can go on from there. An
  // unclosed quote, an escape other than the two known ones or text that does not convert gives
  // false.
  std::string raw;
  for (++*i; *i < s.size(); ++*i) {
    char c = s[*i];
    if (c == '"') {
      ++*i;
      return Utf8ToUtf16(raw, out);
    }
    if (c == '\\') {
      if (*i + 1 >= s.size()) return false;
      c = s[++*i];
      if (c != '\\' && c != '"') return false;
    }
    raw.push_back(c);
  }
  return false;
}

std::optional<uint32_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  return std::nullopt;
}

// The digit limit also guards the sum: callers pass at most 8, which fills 32 bits without
// overflow. *out is left alone on failure.
bool ReadHexNumber(const std::string& s, size_t maxDigits, uint32_t* out) {
  if (s.empty() || s.size() > maxDigits) return false;
  uint32_t v = 0;
  for (char c : s) {
    const std::optional<uint32_t> d = HexDigit(c);
    if (!d) return false;
    v = v * 16 + *d;
  }
  *out = v;
  return true;
}

bool ReadHexBytes(const std::string& s, std::vector<uint8_t>* out) {
  out->clear();
  std::string body = Trim(s);
  // No bytes at all is a valid value, so "hex:" gives empty data.
  if (body.empty()) return true;
  size_t start = 0;
  // The <= makes a trailing comma an error: in "0c," start becomes 3, equal to the size, and the
  // empty piece read there is no number. "0c,00" ends with start at 6, past its size of 5.
  while (start <= body.size()) {
    size_t comma = body.find(',', start);
    if (comma == std::string::npos) comma = body.size();
    uint32_t b = 0;
    if (!ReadHexNumber(Trim(body.substr(start, comma - start)), 2, &b)) return false;
    out->push_back(static_cast<uint8_t>(b));
    start = comma + 1;
  }
  return true;
}

std::vector<uint8_t> TextBytes(const std::u16string& text) {
  std::vector<uint8_t> bytes;
  for (char16_t u : text) {
    bytes.push_back(static_cast<uint8_t>(u & 0xff));
    bytes.push_back(static_cast<uint8_t>(u >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

// What follows a value: nothing, or a comment.
bool OnlyComment(const std::string& rest) {
  std::string r = Trim(rest);
  return r.empty() || r[0] == ';';
}

bool ReadData(const std::string& data, RegistryValue* value, Failure* f) {
  // Quoted text is tried before any comment is cut off, because a ';' inside the quotes belongs to
  // the text.
  if (!data.empty() && data[0] == '"') {
    size_t i = 0;
    std::u16string text;
    if (!ReadQuoted(data, &i, &text) || !OnlyComment(data.substr(i))) return f->reason = "bad text value", false;
    value->type = kRegistryText;
    value->data = TextBytes(text);
    return true;
  }
  // Hex digits, commas and the form's name never hold a ';'.
  const std::string v = Trim(data.substr(0, data.find(';')));
  if (v.rfind("dword:", 0) == 0) {
    uint32_t n = 0;
    if (!ReadHexNumber(Trim(v.substr(6)), 8, &n)) return f->reason = "bad dword value", false;
    value->type = kRegistryNumber;
    // The low byte goes first whatever the machine's own order: dword:0000000d is stored as 0d 00
    // 00 00.
    value->data = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                   static_cast<uint8_t>(n >> 24)};
    return true;
  }
  size_t colon = v.find(':');
  // Without a colon this takes the whole of v; the check for a colon further down then rejects
  // even a bare "hex".
  std::string form = v.substr(0, colon);
  value->type = kRegistryBytes;
  if (form != "hex") {
    uint32_t type = 0;
    // Six characters is the shortest form with a digit in it: "hex(7)" leaves one character from
    // position 4. The type is itself hexadecimal, so hex(10) is type 16.
    if (form.size() < 6 || form.rfind("hex(", 0) != 0 || form.back() != ')' ||
        !ReadHexNumber(form.substr(4, form.size() - 5), 8, &type))
      return f->reason = "unknown value form", false;
    value->type = type;
  }
  if (colon == std::string::npos || !ReadHexBytes(v.substr(colon + 1), &value->data))
    return f->reason = "bad hex value", false;
  return true;
}

bool ReadValueLine(const std::string& line, RegistryValue* value, Failure* f) {
  size_t i = 0;
  value->name.clear();
  // The caller passes only lines that start with '@' or a quote, so line[0] exists. A quoted empty
  // name ends up the same as '@'.
  if (line[0] == '@') {
    i = 1;
  } else if (!ReadQuoted(line, &i, &value->name)) {
    return f->reason = "bad value name", false;
  }
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i >= line.size() || line[i] != '=') return f->reason = "'=' expected", false;
  return ReadData(Trim(line.substr(i + 1)), value, f);
}

bool ReadSectionLine(const std::string& line, RegistryKeyData* key, Failure* f) {
  // A lone "[" fails here too, so the line has at least two characters when the brackets are taken
  // off below.
  if (line.back() != ']') return f->reason = "']' expected", false;
  std::string path = line.substr(1, line.size() - 2);
  std::string root = path.substr(0, path.find('\\'));
  if (!EqualsIgnoringAsciiCase(root, kRoot)) return f->reason = "only HKEY_CURRENT_USER keys are kept", false;
  // The extra 1 steps over the backslash. The root alone gives an empty path, which
  // FormatRegistryText writes back as the root alone.
  std::string below = root.size() < path.size() ? path.substr(root.size() + 1) : std::string();
  if (!Utf8ToUtf16(below, &key->path)) return f->reason = "bad UTF-8", false;
  key->values.clear();
  return true;
}

// The registry editor exports UTF-16 by default: such a file is read as
// UTF-16 (little-endian unless its mark says otherwise) and saved as UTF-8.
// A broken character (an unpaired surrogate, a last half unit) stays as bytes
// no UTF-8 reader accepts, so its line is one that cannot be read.
std::string AsUtf8(const std::string& text) {
  bool marked = text.size() >= 2 && ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'));
  // Without a mark, a zero second byte after a nonzero first one is taken as little-endian UTF-16,
  // since a file starting with the ASCII header has that pattern.
  bool unmarked = !marked && text.size() >= 2 && text[0] != 0 && text[1] == 0;
  if (!marked && !unmarked) return text;
  bool bigEndian = marked && text[0] == '\xFE';
  std::u16string units;
  for (size_t i = marked ? 2 : 0; i + 1 < text.size(); i += 2) {
    uint8_t a = static_cast<uint8_t>(text[i]), b = static_cast<uint8_t>(text[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? a << 8 | b : b << 8 | a));
  }
  std::string utf8 = Utf16ToUtf8(units, true);
  if (text.size() % 2) utf8.push_back('\xFF');
  return utf8;
}

// Lines with a trailing backslash continue on the next line.
std::vector<std::pair<int, std::string>> LogicalLines(const std::string& text) {
  std::vector<std::pair<int, std::string>> out;
  std::string pending;
  int pendingLine = 0, number = 0;
  size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // The <= yields a last empty line when the text ends in a newline. It ends a pending
  // continuation and is otherwise ignored by the parser.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(start, end - start));
    ++number;
    if (pending.empty()) pendingLine = number;
    // Trimming has already dropped blanks after the backslash and the indent of the next line, so
    // "hex:0c,\" and "  00" join as "hex:0c,00". A line starting with '[' never continues, so a
    // broken section cannot swallow the line after it.
    if (!line.empty() && line.back() == '\\' && line[0] != '[') {
      line.pop_back();
      pending += line;
    } else {
      out.push_back({pendingLine, pending + line});
      pending.clear();
    }
    start = end + 1;
  }
  if (!pending.empty()) out.push_back({pendingLine, pending});
  return out;
}

// --- writing -------------------------------------------------------------

std::string Quote(const std::u16string& s) {
  std::string out = "\"";
  for (char c : Utf16ToUtf8(s)) {
    // Working on UTF-8 bytes is enough, as neither character's byte occurs inside a longer
    // sequence.
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

// The value as a plain text when its bytes are exactly units and one final 0.
bool AsPlainText(const RegistryValue& v, std::u16string* text) {
  const std::vector<uint8_t>& d = v.data;
  if (v.type != kRegistryText || d.size() < 2 || d.size() % 2) return false;
  text->clear();
  // The last unit is left for the terminator check below. Bytes 41 00 00 00 give "A"; 41 00 alone
  // fails that check and is written as hex(1):41,00.
  for (size_t i = 0; i + 2 < d.size(); i += 2) {
    char16_t u = static_cast<char16_t>(d[i] | (d[i + 1] << 8));
    // A line break inside the quotes would split the line on reading, and a 0 before the end also
    // stops here.
    if (u < 0x20 || u == 0x7f) return false;
    text->push_back(u);
  }
  if (d[d.size() - 2] || d[d.size() - 1]) return false;
  for (size_t i = 0; i < text->size(); ++i) {
    char16_t u = (*text)[i];
    bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
    // Pairs are stepped over whole, so a low surrogate met here has no partner and could not
    // survive the trip through UTF-8.
    if (low) return false;
    if (high) {
      if (i + 1 >= text->size() || (*text)[i + 1] < 0xDC00 || (*text)[i + 1] > 0xDFFF) return false;
      ++i;
    }
  }
  return true;
}

std::string HexForm(const RegistryValue& v, size_t prefixLength) {
  char buffer[16];
  std::string out;
  if (v.type == kRegistryBytes) {
    out = "hex:";
  } else {
    // The longest result, "hex(ffffffff):", takes 15 bytes with its final 0.
    std::snprintf(buffer, sizeof buffer, "hex(%x):", v.type);
    out = buffer;
  }
  size_t column = prefixLength + out.size();
  for (size_t i = 0; i < v.data.size(); ++i) {
    std::snprintf(buffer, sizeof buffer, "%02x", v.data[i]);
    out += buffer;
    column += 2;
    // No comma may follow the last byte, because ReadHexBytes rejects one.
    if (i + 1 == v.data.size()) break;
    out += ",";
    ++column;
    // A byte and comma added at column 76 reach 79, and the backslash makes 80; only a long name
    // can push the first line further.
    if (column > 76) {
      out += "\\\n  ";
      column = 2;
    }
  }
  return out;
}

std::string FormatValue(const RegistryValue& v) {
  std::string line = v.name.empty() ? "@" : Quote(v.name);
  line += "=";
  std::u16string text;
  if (AsPlainText(v, &text)) return line + Quote(text);
  if (v.type == kRegistryNumber && v.data.size() == 4) {
    // The top byte is widened to unsigned before the shift, as shifting it as an int could reach
    // the sign bit.
    uint32_t n = v.data[0] | (v.data[1] << 8) | (v.data[2] << 16) | (static_cast<uint32_t>(v.data[3]) << 24);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "dword:%08x", n);
    return line + buffer;
  }
  return line + HexForm(v, line.size());
}

}  // namespace

bool ParseRegistryText(const std::string& text, RegistryData* data, std::vector<SkippedLine>* skipped,
                       std::string* reason) {
  data->keys.clear();
  skipped->clear();
  bool header = false, inKey = false;
  Failure f;
  for (const auto& [number, line] : LogicalLines(AsUtf8(text))) {
    if (line.empty() || line[0] == ';') continue;
    if (!header) {
      if (line != kHeader) return *reason = "not a registry export (header missing)", false;
      header = true;
      continue;
    }
    bool ok = false;
    if (line[0] == '[') {
      RegistryKeyData key;
      // A rejected section clears inKey, so the values under it are skipped instead of joining the
      // key before it.
      ok = inKey = ReadSectionLine(line, &key, &f);
      if (ok) data->keys.push_back(key);
    } else if (line[0] == '"' || line[0] == '@') {
      RegistryValue value;
      // This reason stands only when inKey is false; otherwise a failing ReadValueLine puts its
      // own in place.
      f.reason = data->keys.empty() ? "value outside a key" : "value of a skipped key";
      ok = inKey && ReadValueLine(line, &value, &f);
      if (ok) data->keys.back().values.push_back(value);
    } else {
      f.reason = "unreadable line";
    }
    if (!ok) skipped->push_back({number, f.reason});
  }
  if (!header) return *reason = "empty file", false;
  return true;
}

std::string FormatRegistryText(const RegistryData& data) {
  std::string out = std::string(kHeader) + "\n";
  for (const RegistryKeyData& key : data.keys) {
    out += "\n[" + std::string(kRoot);
    if (!key.path.empty()) out += "\\" + Utf16ToUtf8(key.path);
    out += "]\n";
    for (const RegistryValue& v : key.values) out += FormatValue(v) + "\n";
  }
  return out;
}

}  // namespace dovrel
