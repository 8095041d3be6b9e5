// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcode/code_encoder.h"

#include <algorithm>
#include <array>

#include "textcode/code_tables.h"
#include "textcode/reading_order.h"
#include "textcode/hebrew_unicode.h"

namespace dovrel {

namespace {

constexpr char32_t kFirstPoint = 0x05B0, kLastPoint = 0x05C7;

// A code that stands for a letter with marks (none for a plain letter).
struct LetterForm {
  uint8_t code;
  char32_t letter;
  std::u32string marks;  // sorted
};

// The reverse of the code tables, derived from their Unicode rows.
struct ReverseTable {
  std::vector<LetterForm> letters;  // in code order
  std::array<uint8_t, kLastPoint - kFirstPoint + 1> pointCodes{};
  std::array<std::u32string, 256> readingText;  // what each code prints as
};

bool IsAsciiCode(unsigned c) { return (c >= 0x20 && c <= 0x40) || (c >= 0x5B && c <= 0x60); }

// Codes above the table that still stand for themselves in a Unicode font.
bool IsPassThroughPunctuation(unsigned c) { return c >= 0x7C && c <= 0x7E; }

bool IsLatinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The Unicode of a code in reading order: a pair puts its point first, and
// precomposed letters are taken apart.
std::u32string ReadingUnitsOf(uint8_t code) {
  UnicodeRow row = UnicodeRowOf(code);
  std::u32string units, out;
  if (row.second) units.push_back(row.second);
  units.push_back(row.first);
  for (char32_t u : units) {
    std::u32string_view parts = DecomposeHebrew(u);
    out.append(parts.empty() ? std::u32string_view(&u, 1) : parts);
  }
  return out;
}

ReverseTable BuildReverseTable() {
  ReverseTable table;
  for (unsigned c = kFirstTableCode; c <= kLastTableCode; ++c) {
    if (IsAsciiCode(c)) continue;
    std::u32string units = ReadingUnitsOf(static_cast<uint8_t>(c));
    table.readingText[c] = units;
    if (IsHebrewLetter(units[0])) {
      std::u32string marks = units.substr(1);
      std::sort(marks.begin(), marks.end());
      table.letters.push_back({static_cast<uint8_t>(c), units[0], marks});
    } else if (units.size() == 1 && units[0] >= kFirstPoint && units[0] <= kLastPoint) {
      table.pointCodes[units[0] - kFirstPoint] = static_cast<uint8_t>(c);
    }
  }
  return table;
}

const ReverseTable& Reverse() {
  static const ReverseTable table = BuildReverseTable();
  return table;
}

struct Mark {
  char32_t mark;
  size_t position;
};

// Takes `wanted` (sorted) out of `marks` when all of it is there.
bool TakeMarks(std::vector<Mark>* marks, const std::u32string& wanted) {
  std::vector<Mark> rest = *marks;
  for (char32_t w : wanted) {
    auto it = std::find_if(rest.begin(), rest.end(), [w](const Mark& m) { return m.mark == w; });
    if (it == rest.end()) return false;
    rest.erase(it);
  }
  *marks = rest;
  return true;
}

bool Fail(EncodeFailure* failure, size_t position, char32_t c, std::string reason) {
  *failure = {position, c, std::move(reason)};
  return false;
}

// One letter with its marks: the code taking the most of its marks, then a
// point code for each mark left.
bool EncodeCluster(char32_t letter, std::vector<Mark> marks, std::vector<uint8_t>* codes, EncodeFailure* failure) {
  const ReverseTable& table = Reverse();
  // Every letter has its plain code, which takes no marks, so one is found.
  const LetterForm* best = nullptr;
  for (const LetterForm& form : table.letters) {
    if (form.letter != letter || (best && form.marks.size() <= best->marks.size())) continue;
    std::vector<Mark> trial = marks;
    if (TakeMarks(&trial, form.marks)) best = &form;
  }
  TakeMarks(&marks, best->marks);
  codes->push_back(best->code);
  for (const Mark& m : marks) {
    uint8_t point = m.mark >= kFirstPoint && m.mark <= kLastPoint ? table.pointCodes[m.mark - kFirstPoint] : 0;
    if (!point) return Fail(failure, m.position, m.mark, "no code for this mark on " + DescribeCharacter(letter));
    codes->push_back(point);
  }
  return true;
}

bool EncodeRightToLeft(std::u32string_view text, std::vector<uint8_t>* codes, EncodeFailure* failure) {
  for (size_t i = 0; i < text.size();) {
    char32_t c = AsciiStandInForHebrew(text[i]);
    std::u32string_view parts = DecomposeHebrew(c);
    if (IsHebrewLetter(c) || !parts.empty()) {
      char32_t letter = parts.empty() ? c : parts[0];
      if (!IsHebrewLetter(letter)) return Fail(failure, i, c, "no internal code for this letter");
      std::vector<Mark> marks;
      for (size_t k = 1; k < parts.size(); ++k) marks.push_back({parts[k], i});
      ++i;
      for (; i < text.size() && IsHebrewMark(text[i]); ++i) marks.push_back({text[i], i});
      if (!EncodeCluster(letter, marks, codes, failure)) {
        // A mark that came out of a precomposed letter is named by that letter.
        failure->character = text[failure->position];
        return false;
      }
      continue;
    }
    if (IsHebrewMark(c)) return Fail(failure, i, c, "a mark with no letter before it");
    if (IsLatinLetter(c)) return Fail(failure, i, c, "no code for a Latin letter in right-to-left text (write it in a left-to-right paragraph)");
    if (c == '{') return Fail(failure, i, c, "no code for '{' in right-to-left text (its byte is the letter tav)");
    if (!IsAsciiCode(c) && !IsPassThroughPunctuation(c)) return Fail(failure, i, c, "no internal code for this character");
    codes->push_back(static_cast<uint8_t>(c));
    ++i;
  }
  return true;
}

bool IsShownByteForByte(char32_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF); }

bool EncodeLeftToRight(std::u32string_view text, std::vector<uint8_t>* codes, EncodeFailure* failure) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    bool hebrew = IsHebrewLetter(c) || IsHebrewMark(c) || !DecomposeHebrew(c).empty();
    if (hebrew) return Fail(failure, i, c, "no code for Hebrew in left-to-right text (write it in a right-to-left paragraph)");
    if (!IsShownByteForByte(c)) return Fail(failure, i, c, "no internal code for this character in left-to-right text");
    codes->push_back(static_cast<uint8_t>(c));
  }
  return true;
}

}  // namespace

bool EncodeReadingText(std::u32string_view text, TextDirection direction, std::vector<uint8_t>* codes,
                       EncodeFailure* failure) {
  return direction == TextDirection::kRightToLeft ? EncodeRightToLeft(text, codes, failure)
                                                  : EncodeLeftToRight(text, codes, failure);
}

bool DecodeReadingText(const uint8_t* codes, size_t count, TextDirection direction, std::u32string* text,
                       size_t* badIndex) {
  const ReverseTable& table = Reverse();
  for (size_t i = 0; i < count; ++i) {
    uint8_t c = codes[i];
    bool plain = direction == TextDirection::kLeftToRight ? IsShownByteForByte(c)
                                                          : IsAsciiCode(c) || IsPassThroughPunctuation(c);
    if (plain) {
      text->push_back(c);
    } else if (direction == TextDirection::kRightToLeft && c >= kFirstTableCode && c <= kLastTableCode) {
      text->append(table.readingText[c]);
    } else {
      *badIndex = i;
      return false;
    }
  }
  return true;
}

void SwapReadingAndStoredOrder(std::vector<uint8_t>* codes) { SwapReadingAndStoredOrder(codes->data(), codes->size()); }

}  // namespace dovrel
