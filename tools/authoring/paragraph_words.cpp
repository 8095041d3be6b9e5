// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/paragraph_words.h"

#include <charconv>
#include <utility>

namespace dovrel {

namespace {

// Translates the two head bytes of a paragraph to words and back. The style byte is either a whole
// alias or a set of bit words joined by '+', while the second byte follows one of two grammars,
// chosen by whether the style is a separator. The printing functions prefer the shortest form, and
// parsing accepts what they print for a nonzero style.
struct Word {
  const char* name;
  uint8_t bits;
};

// Aliases match only as the whole style, so "h1+bold" is refused. Each equals a sum of the words
// below: "p" is gap + right + rtl, 0x80 + 0x20 + 0x10.
constexpr Word kAliases[] = {{"h1", 0xDC}, {"h2", 0xD1}, {"p", 0xB0}};

// In printing order.
constexpr Word kWords[] = {{"rule", 0x07}, {"key", 0x01}, {"small", 0x02}, {"large", 0x04}, {"bold", 0x08},
                           {"rtl", 0x10},  {"right", 0x20}, {"center", 0x40}, {"gap", 0x80}, {"left", 0x00}};

// The low six bits hold the indent and the top two the level: "c2i5" is 2 * 64 + 5 = 133.
constexpr uint8_t kIndentMask = 0x3F;
constexpr int kLevelShift = 6;
constexpr int kMaxPixelWidth = 160;
// Values above 160 stand for percents in steps of two: "50%" is stored as 160 + 25 = 185, and
// "190%" as 255, the largest byte.
constexpr int kPercentBase = 160;

// A whole decimal number of digits only: no sign, nothing else.
bool ParseNumber(std::string_view digits, int* value) {
  // from_chars would take a leading minus, so the first character is checked for a digit. Three
  // digits are enough for every range used here.
  if (digits.empty() || digits.size() > 3 || digits[0] < '0' || digits[0] > '9') return false;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), *value);
  return ec == std::errc() && end == digits.data() + digits.size();
}

bool ParseSeparatorWidth(std::string_view words, uint8_t* second) {
  int n = 0;
  if (words.size() > 2 && words.substr(words.size() - 2) == "px") {
    if (!ParseNumber(words.substr(0, words.size() - 2), &n) || n < 1 || n > kMaxPixelWidth) return false;
    *second = static_cast<uint8_t>(n);
    return true;
  }
  if (words.size() > 1 && words.back() == '%') {
    // Odd percents are refused because only half the number is stored.
    if (!ParseNumber(words.substr(0, words.size() - 1), &n) || n < 2 || n > 190 || n % 2) return false;
    *second = static_cast<uint8_t>(kPercentBase + n / 2);
    return true;
  }
  return false;
}

// "cN", "iN" or "cNiM".
bool ParseColumnAndIndent(std::string_view words, uint8_t* second) {
  int level = 0, indent = 0;
  if (!words.empty() && words[0] == 'c') {
    if (words.size() < 2 || words[1] < '1' || words[1] > '3') return false;
    level = words[1] - '0';
    words.remove_prefix(2);
  }
  if (!words.empty()) {
    if (words[0] != 'i' || !ParseNumber(words.substr(1), &indent) || indent > kIndentMask) return false;
  }
  *second = static_cast<uint8_t>(level << kLevelShift | indent);
  return true;
}

bool Refuse(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return false;
}

}  // namespace

bool ParseStyleWords(std::string_view words, uint8_t* style, std::string* reason) {
  for (const Word& alias : kAliases) {
    if (words == alias.name) {
      *style = alias.bits;
      return true;
    }
  }
  uint8_t bits = 0;
  bool rule = false;
  while (!words.empty()) {
    size_t plus = words.find('+');
    std::string_view word = words.substr(0, plus);
    const Word* found = nullptr;
    // Starts from no match for each word; the names differ, so at most one entry can set it.
    for (const Word& w : kWords) found = word == w.name ? &w : found;
    if (!found) return Refuse(reason, "an unknown word '" + std::string(word) + "'");
    bits |= found->bits;
    rule = rule || found->bits == kSeparatorBits;
    words = plus == std::string_view::npos ? std::string_view() : words.substr(plus + 1);
    // Without this the loop would simply end and "bold+" would pass as "bold".
    if (plus != std::string_view::npos && words.empty()) return Refuse(reason, "a '+' with no word after it");
  }
  // Happens for an empty style or "left" alone. A style byte of 0 would read as the end mark of
  // the lesson.
  if (bits == 0) return Refuse(reason, "no bits at all");
  // key, small and large together are the rule's bits: a text paragraph
  // written so would silently become a rule.
  if (IsSeparatorStyle(bits) && !rule) return Refuse(reason, "key+small+large is a rule; write 'rule' for one");
  *style = bits;
  return true;
}

std::string StyleWords(uint8_t style) {
  for (const Word& alias : kAliases) {
    if (style == alias.bits) return alias.name;
  }
  std::string out;
  for (const Word& w : kWords) {
    // A rule prints as the one word, never as key+small+large, which the parser refuses. "left"
    // has no bits and is not printed. So 0x91 gives "key+rtl+gap".
    bool present = w.bits == 0x07 ? IsSeparatorStyle(style)
                                  : w.bits && (style & w.bits) == w.bits && !(w.bits < 0x08 && IsSeparatorStyle(style));
    if (!present) continue;
    if (!out.empty()) out += '+';
    out += w.name;
  }
  return out;
}

bool ParseSecondWords(std::string_view words, bool separator, uint8_t* second) {
  if (words == "-") {
    *second = 0;
    return true;
  }
  if (words.empty()) return false;
  return separator ? ParseSeparatorWidth(words, second) : ParseColumnAndIndent(words, second);
}

std::string SecondWords(uint8_t second, bool separator) {
  if (second == 0) return "-";
  if (separator) {
    // The inverse of the parser: 160 is "160px", 161 is "2%".
    return second <= kMaxPixelWidth ? std::to_string(second) + "px"
                                    : std::to_string((second - kPercentBase) * 2) + "%";
  }
  std::string out;
  if (second >> kLevelShift) out += "c" + std::to_string(second >> kLevelShift);
  if (second & kIndentMask) out += "i" + std::to_string(second & kIndentMask);
  return out;
}

}  // namespace dovrel
