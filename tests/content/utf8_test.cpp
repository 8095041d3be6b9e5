// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "textcode/utf8.h"

namespace dovrel {

namespace {

// Checks UTF-8 decoding against a table of good and malformed sequences, then the conversions to
// and from UTF-16. Good input must encode back to the same bytes, and bad input must report the
// offset where the broken sequence starts, not the byte at which decoding gave up.
struct DecodeCase {
  const char* name;
  std::string bytes;
  bool good;
  size_t badOffset;  // when not good
  std::u32string points;
};

const DecodeCase kDecodes[] = {
    {"ascii and hebrew", "a\xD7\x90\xEF\xAC\xB1", true, 0, U"a\u05D0\uFB31"},
    {"four bytes", "\xF0\x9F\x98\x80", true, 0, U"\U0001F600"},
    {"overlong two bytes", "ab\xC0\xAF", false, 2, U""},
    {"overlong three bytes", "\xE0\x80\xAF", false, 0, U""},
    {"surrogate", "x\xED\xA0\x80", false, 1, U""},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, 0, U""},
    {"cut off at the end", "ab\xD7", false, 2, U""},
    {"continuation without lead", "\x80", false, 0, U""},
    {"lead without continuation", "\xD7" "a", false, 0, U""},
};

TEST(Utf8, DecodesOrNamesTheFirstBadSequence) {
  for (const DecodeCase& c : kDecodes) {
    SCOPED_TRACE(c.name);
    std::u32string points;
    // 99 is none of the expected offsets, so a decoder that fails without setting the offset is
    // caught.
    size_t bad = 99;
    EXPECT_EQ(DecodeUtf8(c.bytes, &points, &bad), c.good);
    if (c.good) {
      EXPECT_EQ(points, c.points);
      EXPECT_EQ(EncodeUtf8(points), c.bytes);
    } else {
      EXPECT_EQ(bad, c.badOffset);
    }
    std::u16string units;
    EXPECT_EQ(Utf8ToUtf16(c.bytes, &units), c.good);
  }
}

TEST(Utf8, Utf16RoundTripsAndReplacesLoneSurrogates) {
  const std::u16string text = u"\u05D0b\U0001F600";
  std::u16string back;
  ASSERT_TRUE(Utf8ToUtf16(Utf16ToUtf8(text), &back));
  EXPECT_EQ(back, text);
  // A high surrogate followed by a letter and a low one at the end each become U+FFFD, the bytes
  // EF BF BD, and the letters around them stay.
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)}), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

}  // namespace

}  // namespace dovrel
