// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "textcode/display_text.h"

namespace {

using Bytes = std::vector<uint8_t>;

class DisplayTextTest : public ::testing::Test {
 protected:
  // Converts without a buffer and frees the block, returning the text.
  static std::u16string Convert(const Bytes& text, int fontBase, bool reverse = false, int* extra = nullptr,
                                int length = -1) {
    if (length < 0) length = static_cast<int>(text.size());
    char16_t* out = ToDisplayText(text.data(), length, fontBase, reverse, nullptr, extra);
    EXPECT_NE(out, nullptr);
    std::u16string result = out ? out : u"";
    std::free(out);
    return result;
  }
};

struct ConversionCase {
  const char* name;
  Bytes text;
  int fontBase;
  bool reverse;
  std::u16string expected;
  int extra;
};

const ConversionCase kConversions[] = {
    {"qamats final kaf is a pair", {16}, 1488, false, u"\u05B8\u05DA", 1},
    {"point dropped in one-byte font", {21}, 224, false, u"", -1},
    {"pointed word in unicode", {97, 21, 69, 89, 32, 49}, 1488, false, u"\u05D0\u05B4\uFB31\u05B9\uFB3C 1", 1},
    {"pointed word in one-byte font", {97, 21, 69, 89, 32, 49}, 224, false, u"\u00E0\u00E1\u00EC 1", -1},
    {"latin font passes bytes", {97, 21, 16, 200}, 97, false, u"a\u0015\u0010\u00C8", 0},
    {"latin font ignores Reverse", {97, 40, 98}, 97, true, u"a(b", 0},
    {"reverse mirrors brackets", {97, 40, 98}, 1488, true, u"\u05D1)\u05D0", 0},
    {"reverse mirrors all three pairs", {40, 91, 125, 93, 41}, 224, true, u"([{])", 0},
    {"reverse keeps a pair whole", {16, 97}, 1488, true, u"\u05D0\u05DA\u05B8", 1},
    {"reverse after dropped points", {97, 21, 22, 98}, 224, true, u"\u00E1\u00E0", -2},
};

TEST_F(DisplayTextTest, ConvertsPerFontBase) {
  for (const ConversionCase& c : kConversions) {
    SCOPED_TRACE(c.name);
    int extra = 99;
    EXPECT_EQ(Convert(c.text, c.fontBase, c.reverse, &extra), c.expected);
    EXPECT_EQ(extra, c.extra);
    // Without a counter the whole result is still reversed.
    EXPECT_EQ(Convert(c.text, c.fontBase, c.reverse), c.expected);
  }
}

TEST_F(DisplayTextTest, CodesWithoutMeaningUnchangedInEveryFont) {
  Bytes text;
  for (int c = 1; c <= 15; ++c) text.push_back(c);
  for (int c = 124; c <= 255; ++c) text.push_back(c);
  std::u16string widened(text.begin(), text.end());
  for (int base : {97, 224, 1488}) {
    int extra = 99;
    EXPECT_EQ(Convert(text, base, false, &extra), widened) << base;
    EXPECT_EQ(extra, 0) << base;
  }
}

TEST_F(DisplayTextTest, StopsAtLengthOrAtZeroByte) {
  int extra = 99;
  EXPECT_EQ(Convert({97, 98, 99}, 1488, true, &extra, 0), u"");
  EXPECT_EQ(extra, 0);
  EXPECT_EQ(Convert({97, 98, 99}, 1488, true, &extra, 2), u"\u05D1\u05D0");
  // A text ending early must not pull its terminator into the reversal.
  EXPECT_EQ(Convert({97, 98, 0, 99, 100}, 1488, true, &extra), u"\u05D1\u05D0");
  EXPECT_EQ(extra, 0);
  EXPECT_EQ(Convert({97, 98, 0, 99, 100}, 1488, true), u"\u05D1\u05D0");
}

TEST_F(DisplayTextTest, BufferGrowsAndIsReused) {
  DisplayBuffer buffer;
  const Bytes pairs(40, 16);  // every code a pair: the largest output
  char16_t* first = ToDisplayText(pairs.data(), 4, 1488, false, &buffer, nullptr);
  ASSERT_EQ(first, buffer.units.data());
  EXPECT_EQ(buffer.capacity, 4u);
  EXPECT_EQ(std::u16string(first).size(), 8u);

  EXPECT_EQ(ToDisplayText(pairs.data(), 3, 1488, false, &buffer, nullptr), first);
  EXPECT_EQ(buffer.capacity, 4u);

  char16_t* grown = ToDisplayText(pairs.data(), 40, 1488, false, &buffer, nullptr);
  EXPECT_EQ(grown, buffer.units.data());
  EXPECT_EQ(buffer.capacity, 40u);
  EXPECT_EQ(std::u16string(grown).size(), 80u);

  EXPECT_EQ(ToDisplayText(pairs.data(), 1, 1488, false, &buffer, nullptr), grown);
  EXPECT_EQ(buffer.capacity, 40u);
  EXPECT_EQ(std::u16string(grown), u"\u05B8\u05DA");
}

TEST_F(DisplayTextTest, SharedBufferHoldsLatestConversion) {
  DisplayBuffer* shared = SharedDisplayBuffer();
  ASSERT_EQ(shared, SharedDisplayBuffer());
  const Bytes text{97, 98};
  char16_t* out = ToDisplayText(text.data(), 2, 1488, false, shared, nullptr);
  EXPECT_EQ(out, shared->units.data());
  EXPECT_EQ(std::u16string(out), u"\u05D0\u05D1");
}

TEST(ReverseDisplayText, ReversesInPlaceAndMirrors) {
  std::u16string units = u"a(b]c{";
  ReverseDisplayText(units.data(), 5);
  EXPECT_EQ(units, u"c[b)a{");
  ReverseDisplayText(units.data(), 0);
  EXPECT_EQ(units, u"c[b)a{");
}

// Converts into a buffer of `size` bytes filled with 'x' beforehand, so that
// a byte written past the terminator shows.
std::string FromDisplay(const std::u16string& typed, int fontBase, int size) {
  std::vector<uint8_t> out(size + 4, 'x');
  FromDisplayText(typed.c_str(), fontBase, out.data(), size);
  return std::string(out.begin(), out.end());
}

struct TypedCase {
  const char* name;
  int fontBase;
  std::u16string typed;
  std::string expected;
};

const TypedCase kTyped[] = {
    {"unicode letters", 1488, u"\u05D0\u05D1\u05EA", "\x61\x62\x7B"},
    {"run of blanks keeps one", 1488, u"\u05D0  \u05D1   \u05D2 ", "a b c "},
    {"point keeps its low byte", 1488, u"\u05B8", "\xB8"},
    {"one-byte font letters", 224, u"\u00E0\u00FA\u00FB", "a{\xFB"},
    {"latin font letters", 97, u"az{", "az{"},
    {"empty", 1488, u"", ""},
};

TEST(FromDisplayText, ConvertsTypedText) {
  for (const TypedCase& c : kTyped) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FromDisplay(c.typed, c.fontBase, 34).c_str(), c.expected);
  }
}

TEST(FromDisplayText, CutsAtTheBufferSizeAndWritesNothingBeyond) {
  std::u16string typed(100, u'\u05D3');
  EXPECT_EQ(FromDisplay(typed, 1488, 34), std::string(33, 'd') + '\0' + "xxxx");
  EXPECT_EQ(FromDisplay(typed, 1488, 1), std::string(1, '\0') + "xxxx");
  EXPECT_EQ(FromDisplay(typed, 1488, 0), "xxxx");
}

TEST(FromDisplayText, NullTextGivesEmptyString) {
  std::vector<uint8_t> out{'x', 'x'};
  FromDisplayText(nullptr, 1488, out.data(), 2);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 'x');
}

}  // namespace
