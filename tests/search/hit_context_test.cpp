// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/hit_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dovrel {

namespace {

// Internal codes of letters as ASCII ('a' alef ... '{' tav); text given in
// reading order and stored reversed, as right-to-left paragraphs are.
std::vector<uint8_t> Lesson(const std::string& heading, const std::string& paragraph) {
  std::vector<uint8_t> text = {220, 0};
  text.insert(text.end(), heading.rbegin(), heading.rend());
  text.insert(text.end(), {0, 0x10, 0});
  text.insert(text.end(), paragraph.rbegin(), paragraph.rend());
  text.insert(text.end(), {0, 0, 0});
  return text;
}

std::u32string Hebrew(const std::string& s) {
  std::u32string out;
  for (char c : s) out.push_back(c == ' ' ? U' ' : c == '.' ? U'\u2026' : static_cast<char32_t>(0x05D0 + (c - 'a')));
  return out;
}

TEST(HitContext, TheTitleAndFourWordsEachSideInReadingOrder) {
  const std::string paragraph = "a b c d e ff g h i j";
  std::vector<uint8_t> text = Lesson("abc", paragraph);
  const size_t begin = 3 + 3 + 2;  // heading record, then this record's two bytes
  struct Case {
    size_t first, count;  // the hit in reading order
    const char *before, *hit, *after;
  } cases[] = {
      {10, 2, ". b c d e ", "ff", " g h i j"},  // cut before, the paragraph's end after
      {0, 1, "", "a", " b c d e ."},           // at the paragraph's start
      {11, 1, ". b c d e f", "f", " g h i j"},  // inside a word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hit);
    // Reading position p stands at stored offset begin + length - 1 - p; the
    // anchor is the hit's last stored byte, its first letter.
    uint16_t anchor = static_cast<uint16_t>(begin + paragraph.size() - 1 - c.first);
    HitContext context = DescribeHit(text.data(), anchor, static_cast<uint16_t>(c.count));
    EXPECT_EQ(context.title, Hebrew("abc"));
    EXPECT_EQ(context.before, Hebrew(c.before));
    EXPECT_EQ(context.hit, Hebrew(c.hit));
    EXPECT_EQ(context.after, Hebrew(c.after));
  }
  HitContext outside = DescribeHit(text.data(), 1, 1);
  EXPECT_TRUE(outside.hit.empty() && outside.before.empty());
}

}  // namespace

}  // namespace dovrel
