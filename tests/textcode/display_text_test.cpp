// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textcode/display_text.h"
#include "tests/support/failing_heap.h"

namespace dovrel {

namespace {

using Bytes = std::vector<uint8_t>;

// Converts into a string of its own and, the same, into one reused from a
// longer conversion, which must keep nothing of it.
std::u16string Convert(const Bytes& text, int fontBase, bool reverse = false, int length = -1) {
  // A negative length stands for the whole of text.
  if (length < 0) length = static_cast<int>(text.size());
  std::u16string fresh = ToDisplayText(text.data(), length, fontBase, reverse);
  // A hundred units are longer than the outputs of the short cases, so a leftover x would show in
  // the comparison.
  std::u16string reused(100, u'x');
  ToDisplayText(text.data(), length, fontBase, reverse, reused);
  EXPECT_EQ(reused, fresh);
  return fresh;
}

struct ConversionCase {
  const char* name;
  Bytes text;
  int fontBase;
  bool reverse;
  std::u16string expected;
};

// Reversal works on output units and mirrors brackets: a, (, b becomes b, ), a. Code 16 yields a
// point and a letter, which come out letter first when reversed. Points dropped for the one-byte
// font leave no gap, and the Latin base neither reverses nor mirrors.
const ConversionCase kConversions[] = {
    {"qamats final kaf is a pair", {16}, 1488, false, u"\u05B8\u05DA"},
    {"point dropped in one-byte font", {21}, 224, false, u""},
    {"pointed word in unicode", {97, 21, 69, 89, 32, 49}, 1488, false, u"\u05D0\u05B4\uFB31\u05B9\uFB3C 1"},
    {"pointed word in one-byte font", {97, 21, 69, 89, 32, 49}, 224, false, u"\u00E0\u00E1\u00EC 1"},
    {"latin font passes bytes", {97, 21, 16, 200}, 97, false, u"a\u0015\u0010\u00C8"},
    {"latin font ignores Reverse", {97, 40, 98}, 97, true, u"a(b"},
    {"reverse mirrors brackets", {97, 40, 98}, 1488, true, u"\u05D1)\u05D0"},
    {"reverse mirrors all three pairs", {40, 91, 125, 93, 41}, 224, true, u"([{])"},
    {"reverse keeps a pair whole", {16, 97}, 1488, true, u"\u05D0\u05DA\u05B8"},
    {"reverse after dropped points", {97, 21, 22, 98}, 224, true, u"\u00E1\u00E0"},
};

TEST(DisplayText, ConvertsPerFontBase) {
  for (const ConversionCase& c : kConversions) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Convert(c.text, c.fontBase, c.reverse), c.expected);
  }
}

TEST(DisplayText, CodesWithoutMeaningUnchangedInEveryFont) {
  Bytes text;
  // Zero is left out because it ends a text, and 16 to 123 because those codes have meanings of
  // their own.
  for (int c = 1; c <= 15; ++c) text.push_back(c);
  for (int c = 124; c <= 255; ++c) text.push_back(c);
  std::u16string widened(text.begin(), text.end());
  for (int base : {97, 224, 1488}) EXPECT_EQ(Convert(text, base), widened) << base;
}

TEST(DisplayText, StopsAtLengthOrAtZeroByte) {
  EXPECT_EQ(Convert({97, 98, 99}, 1488, true, 0), u"");
  // Only the first two codes are converted, then reversed: a, b gives b, a.
  EXPECT_EQ(Convert({97, 98, 99}, 1488, true, 2), u"\u05D1\u05D0");
  // A text ending early must not pull its terminator into the reversal.
  EXPECT_EQ(Convert({97, 98, 0, 99, 100}, 1488, true), u"\u05D1\u05D0");
  // Null text gives an empty string even with a length of 4.
  EXPECT_EQ(ToDisplayText(nullptr, 4, 1488, true), u"");
}

// Drawing converts run after run into one string: once it has grown, a
// conversion takes no memory.
TEST(DisplayText, AGrownStringConvertsWithoutTakingMemory) {
  const Bytes pairs(40, 16);  // every code a pair: the largest output
  std::u16string units;
  ToDisplayText(pairs.data(), 40, 1488, true, units);
  // Forty codes at two units each; this sets the capacity the later conversions reuse.
  ASSERT_EQ(units.size(), 80u);
  RefuseNewAfter(0);
  EXPECT_NO_THROW({
    ToDisplayText(pairs.data(), 40, 1488, false, units);
    ToDisplayText(pairs.data(), 1, 1488, false, units);
  });
  // Lifted before the comparison, whose failure report may need memory.
  RefuseNewAfter(-1);
  // The last conversion had one code, so the string must shrink from 80 units to that one pair.
  EXPECT_EQ(units, u"\u05B8\u05DA");
}

TEST(ReverseDisplayText, ReversesInPlaceAndMirrors) {
  std::u16string units = u"a(b]c{";
  // Only the first five units are turned, so the sixth, an open brace, stays in place and is not
  // mirrored.
  ReverseDisplayText(units.data(), 5);
  EXPECT_EQ(units, u"c[b)a{");
  ReverseDisplayText(units.data(), 0);
  EXPECT_EQ(units, u"c[b)a{");
}

// Converts into a buffer of `size` bytes filled with 'x' beforehand, so that
// a byte written past the terminator shows.
std::string FromDisplay(const std::u16string& typed, int fontBase, int size) {
  // Four guard bytes follow the size that the converter is told.
  std::vector<uint8_t> out(size + 4, 'x');
  FromDisplayText(typed.c_str(), fontBase, out.data(), size);
  // Returns the whole buffer, terminator and guard bytes included; a caller that wants only the
  // text must cut it at the zero.
  return std::string(out.begin(), out.end());
}

struct TypedCase {
  const char* name;
  int fontBase;
  std::u16string typed;
  std::string expected;
};

// Letters map by their distance from the font base: U+05EA is 26 past 1488 and becomes 97 + 26 =
// 123, or 7B. U+00FB lies 27 past 224, beyond the last letter, and keeps its byte.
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
    // Going through c_str() ends the result at the terminator and drops the filler behind it.
    EXPECT_EQ(FromDisplay(c.typed, c.fontBase, 34).c_str(), c.expected);
  }
}

TEST(FromDisplayText, CutsAtTheBufferSizeAndWritesNothingBeyond) {
  std::u16string typed(100, u'\u05D3');
  // Size 34 leaves room for 33 letters and the terminator. Size 1 holds the terminator alone, and
  // size 0 writes nothing at all.
  EXPECT_EQ(FromDisplay(typed, 1488, 34), std::string(33, 'd') + '\0' + "xxxx");
  EXPECT_EQ(FromDisplay(typed, 1488, 1), std::string(1, '\0') + "xxxx");
  EXPECT_EQ(FromDisplay(typed, 1488, 0), "xxxx");
}

TEST(FromDisplayText, NullTextGivesEmptyString) {
  std::vector<uint8_t> out{'x', 'x'};
  FromDisplayText(nullptr, 1488, out.data(), 2);
  EXPECT_EQ(out[0], 0);
  // The size allows two bytes, yet only the terminator is written.
  EXPECT_EQ(out[1], 'x');
}

}  // namespace

}  // namespace dovrel
