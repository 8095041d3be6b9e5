// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcode/code_encoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace dovrel {

namespace {

// Checks the conversion of Unicode text to one-byte codes and back, and the swap between reading
// and stored order. Right-to-left text gets codes for letters and points, with some marks merged
// into their letter; left-to-right text keeps character values, so U+00E9 becomes 0xE9. Encode
// fails the test with the encoder's reason if text is refused. Decoding is checked by encoding its
// result again.
std::vector<uint8_t> Encode(std::u32string_view text, TextDirection direction = TextDirection::kRightToLeft) {
  std::vector<uint8_t> codes;
  EncodeFailure failure;
  EXPECT_TRUE(EncodeReadingText(text, direction, &codes, &failure)) << failure.reason;
  return codes;
}

// A text and the codes it must give. A dagesh joins its letter in one code while most vowels
// follow as their own: bet, dagesh and patah give 69, 23 whichever mark comes first.
struct EncodeCase {
  const char32_t* text;
  std::vector<uint8_t> codes;
};

// Each pointed letter precomposed and decomposed, its marks in either order.
const EncodeCase kEncodeCases[] = {
    {U"\u05D0", {97}},
    {U"\u05EA", {123}},
    {U"\u05D1\u05BC", {69}},
    {U"\uFB31", {69}},
    {U"\u05D1\u05BC\u05B7", {69, 23}},
    {U"\u05D1\u05B7\u05BC", {69, 23}},
    {U"\uFB31\u05B7", {69, 23}},
    {U"\u05E9\u05C1", {65}},
    {U"\uFB2A", {65}},
    {U"\u05E9\u05C2", {66}},
    {U"\u05E9\u05BC\u05C1", {67}},
    {U"\u05E9\u05C1\u05BC", {67}},
    {U"\uFB2C", {67}},
    {U"\uFB49\u05C1", {67}},
    {U"\u05E9\u05C2\u05B8\u05BC", {68, 22}},
    {U"\u05E9\u05BC", {86}},
    {U"\u05E9\u05C1\u05B9", {65, 31}},
    {U"\u05D4\u05BC", {72}},
    {U"\u05D5\u05BC", {73}},
    {U"\u05D5\u05B9", {88}},
    {U"\uFB4B", {88}},
    {U"\u05DA\u05B8", {16}},
    {U"\u05DA\u05BC\u05B8", {17}},
    {U"\u05DA\u05B8\u05BC", {17}},
    {U"\uFB3A\u05B8", {17}},
    {U"\u05DA\u05B0", {18}},
    {U"\u05DA\u05B0\u05BC", {19}},
    {U"\uFB3A", {77}},
    {U"\u05E8\u05BC", {20}},
    {U"\uFB48", {20}},
    {U"\u05DC\u05B9", {90}},
    {U"\u05DC\u05BC\u05B9", {89}},
    {U"\u05DC\u05B9\u05BC", {89}},
    {U"\uFB3C\u05B9", {89}},
    {U"\u05DE\u05B9", {111, 31}},
    {U"\u05D0\u05B4\u05D0\u05B5\u05D0\u05B6\u05D0\u05BB", {97, 21, 97, 24, 97, 25, 97, 26}},
    {U"\u05D0\u05B3\u05D0\u05B2\u05D0\u05B1", {97, 28, 97, 29, 97, 30}},
    {U"1, [2].", {'1', ',', ' ', '[', '2', ']', '.'}},
    {U"|~}", {124, 126, 125}},
    {U"\u05D8\u05F4\u05D5\u05BE\u05F3", {105, '"', 102, '-', '\''}},
};

TEST(EncodeReadingText, GivesTheInternalCodes) {
  // The loop variable is a reference into the array, so subtracting the array's start gives the
  // index of the failing case; a copy would break this.
  for (const EncodeCase& c : kEncodeCases) EXPECT_EQ(Encode(c.text), c.codes) << "case " << &c - kEncodeCases;
}

// Latin letters and '{' are allowed here but refused in right-to-left text, where 97, the value of
// 'a', stands for alef and 123, the value of '{', for tav.
TEST(EncodeReadingText, LeftToRightTextIsByteForByte) {
  EXPECT_EQ(Encode(U"Lesson 5 | caf\u00E9 {x}", TextDirection::kLeftToRight),
            (std::vector<uint8_t>{'L', 'e', 's', 's', 'o', 'n', ' ', '5', ' ', '|', ' ', 'c', 'a', 'f', 0xE9, ' ', '{',
                                  'x', '}'}));
}

// The position counts characters from 0, marks included, and the character is the one found there.
struct FailureCase {
  const char32_t* text;
  TextDirection direction;
  size_t position;
  char32_t character;
};

// The failure names the first character that cannot be placed, not the letter it belongs to. With
// bet and two dageshes the first joins the letter, so the second, at position 2, is reported.
const FailureCase kFailureCases[] = {
    {U"\u05D0b", TextDirection::kRightToLeft, 1, U'b'},
    {U"\u05D0{", TextDirection::kRightToLeft, 1, U'{'},
    {U"\u05BC\u05D0", TextDirection::kRightToLeft, 0, 0x05BC},   // a mark before any letter
    {U"\u05D0 \u05B8", TextDirection::kRightToLeft, 2, 0x05B8},  // a mark after a blank
    {U"\u05D0\u05BC", TextDirection::kRightToLeft, 1, 0x05BC},   // alef takes no dagesh
    {U"\u05D1\u05BC\u05BC", TextDirection::kRightToLeft, 2, 0x05BC},
    {U"\u05D1\u05BF", TextDirection::kRightToLeft, 1, 0x05BF},   // rafe
    {U"\u05D1\u05C7", TextDirection::kRightToLeft, 1, 0x05C7},   // qamats qatan
    {U"\u05D2\u05C1", TextDirection::kRightToLeft, 1, 0x05C1},   // a shin dot on gimel
    {U"\u05D0\uFB30", TextDirection::kRightToLeft, 1, 0xFB30},   // precomposed alef with dagesh
    {U"\u05D0\u2013", TextDirection::kRightToLeft, 1, 0x2013},
    {U"\u05D0\t", TextDirection::kRightToLeft, 1, U'\t'},
    {U"ab\u05D0", TextDirection::kLeftToRight, 2, 0x05D0},
    {U"a\u0100", TextDirection::kLeftToRight, 1, 0x0100},
};

TEST(EncodeReadingText, RefusesWhatHasNoCodeAndNamesIt) {
  for (const FailureCase& c : kFailureCases) {
    std::vector<uint8_t> codes;
    EncodeFailure failure;
    EXPECT_FALSE(EncodeReadingText(c.text, c.direction, &codes, &failure)) << "case " << &c - kFailureCases;
    EXPECT_EQ(failure.position, c.position) << "case " << &c - kFailureCases;
    EXPECT_EQ(failure.character, c.character) << "case " << &c - kFailureCases;
  }
}

TEST(DecodeReadingText, GivesBackTextThatEncodesToTheSameCodes) {
  // Every code right-to-left text can hold; each point after an alef, which
  // combines with none of them.
  std::vector<uint8_t> codes;
  // Codes 16 to 20 already hold a letter with its mark and can stand alone. Codes 21 to 31 are
  // points, and the encoder refuses a point without a letter before it.
  for (int c = 16; c <= 126; ++c) {
    if (c >= 21 && c <= 31) codes.push_back(97);
    codes.push_back(static_cast<uint8_t>(c));
  }
  std::u32string text;
  size_t bad = 0;
  ASSERT_TRUE(DecodeReadingText(codes.data(), codes.size(), TextDirection::kRightToLeft, &text, &bad));
  // The codes are compared rather than the text, because several spellings share one code: U+FB31
  // and bet followed by a dagesh both give 69.
  EXPECT_EQ(Encode(text), codes);
}

// On refusal bad holds the index of the offending code, here 1 since the first code is good.
// Left-to-right text does not take every byte above 126: 0xE9 has a source character, 0x85 does
// not.
TEST(DecodeReadingText, RefusesCodesNoSourceGives) {
  const uint8_t rightToLeft[] = {97, 5};
  const uint8_t leftToRight[] = {'a', 0x85};
  std::u32string text;
  size_t bad = 0;
  EXPECT_FALSE(DecodeReadingText(rightToLeft, 2, TextDirection::kRightToLeft, &text, &bad));
  EXPECT_EQ(bad, 1u);
  EXPECT_FALSE(DecodeReadingText(leftToRight, 2, TextDirection::kLeftToRight, &text, &bad));
  EXPECT_EQ(bad, 1u);
}

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The line is turned round, brackets are mirrored so that they still enclose the same text, and
// numbers keep their digits in order. "a(b) c" reverses to "c )b(a" and mirrors to "c (b)a". A
// sign between two digits belongs to the number, so "1.5-2" stays whole, but the point in "1. b"
// has no digit after it and moves to the other side.
TEST(SwapReadingAndStoredOrder, ReversesMirrorsBracketsAndKeepsNumbers) {
  struct Case {
    const char* reading;
    const char* stored;
  } cases[] = {
      {"abc", "cba"},
      {"a(b) c", "c (b)a"},
      {"[x]", "[x]"},
      {"a 245 b", "b 245 a"},
      {"12:30, 1.5-2", "1.5-2 ,12:30"},
      {"a 1. b", "b .1 a"},
      {"3- 4", "4 -3"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> codes = Bytes(c.reading);
    SwapReadingAndStoredOrder(&codes);
    EXPECT_EQ(codes, Bytes(c.stored)) << c.reading;
    // The swap is its own inverse, so one function serves both directions; a second call must
    // restore the reading order.
    SwapReadingAndStoredOrder(&codes);
    EXPECT_EQ(codes, Bytes(c.reading)) << c.reading;
  }
}

}  // namespace

}  // namespace dovrel
