/*
 * Cuts a source text into lines and each line into bare words and quoted texts, then hands the
 * tokens to the caller's function until a line fails. A quoted text is gathered as UTF-8 bytes,
 * decoded escapes included, and converted to UTF-16 once its closing quote is found.
 */
#include "platform/template_tokens.h"

#include <cerrno>
#include <cstdlib>

#include "platform/utf8.h"

namespace {

// Enters with `i` on the backslash and, on success, leaves it on the last character of the escape,
// because the loop in ReadQuoted then steps past it.
bool DecodeEscape(const std::string& line, size_t* i, std::string* raw) {
  if (*i + 1 >= line.size()) return false;
  char e = line[++*i];
  switch (e) {
    case '"': raw->push_back('"'); return true;
    case '\\': raw->push_back('\\'); return true;
    case 'b': raw->push_back('\b'); return true;
    case 't': raw->push_back('\t'); return true;
    case 'n': raw->push_back('\n'); return true;
    case 'u': {
      if (*i + 4 >= line.size()) return false;
      long c = 0;
      if (!ParseTemplateNumber("0x" + line.substr(*i + 1, 4), &c) || (c >= 0xD800 && c <= 0xDFFF)) return false;
      *i += 4;
      std::u16string one(1, static_cast<char16_t>(c));
      raw->append(Utf16ToUtf8(one));
      return true;
    }
    default: return false;
  }
}

bool ReadQuoted(const std::string& line, size_t* i, TemplateToken* token) {
  std::string raw;
  for (++*i; *i < line.size(); ++*i) {
    char c = line[*i];
    if (c == '"') {
      ++*i;
      return Utf8ToUtf16(raw, &token->text);
    }
    if (c == '\\') {
      if (!DecodeEscape(line, i, &raw)) return false;
    } else {
      raw.push_back(c);
    }
  }
  return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

bool SplitTemplateLine(const std::string& line, std::vector<TemplateToken>* tokens) {
  tokens->clear();
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i < line.size() && (line[i] == '#' || line[i] == ';')) return true;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    TemplateToken token{};
    // A quote starts a new token even without a blank before it: ab"c" gives the word ab and the
    // text c.
    if (line[i] == '"') {
      token.quoted = true;
      if (!ReadQuoted(line, &i, &token)) return false;
    } else {
      while (i < line.size() && !IsBlank(line[i]) && line[i] != '"') token.word.push_back(line[i++]);
    }
    tokens->push_back(token);
  }
  return true;
}

std::vector<std::string> SplitTemplateLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // With <= a text ending in a line feed yields a last empty line, and an empty text yields one
  // empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

int ReadTemplateLines(const std::string& text, const TemplateLineReader& line) {
  std::vector<std::string> lines = SplitTemplateLines(text);
  for (size_t n = 0; n < lines.size(); ++n) {
    std::vector<TemplateToken> t;
    // Lines without tokens skip the callback but still count, so the result matches the line
    // number in the source.
    if (!SplitTemplateLine(lines[n], &t) || (!t.empty() && !line(t))) return static_cast<int>(n + 1);
  }
  return 0;
}

bool ParseTemplateNumber(const std::string& word, long* value) {
  if (word.empty()) return false;
  // strtol reports overflow only through errno, which it does not clear on success.
  errno = 0;
  char* end = nullptr;
  size_t digits = word[0] == '-' ? 1 : 0;
  // The base is given outright so that a leading zero does not mean octal: 010 is 10, and -0x10 is
  // -16.
  bool hex = word.compare(digits, 2, "0x") == 0 || word.compare(digits, 2, "0X") == 0;
  long v = std::strtol(word.c_str(), &end, hex ? 16 : 10);
  if (errno || *end) return false;
  *value = v;
  return true;
}
