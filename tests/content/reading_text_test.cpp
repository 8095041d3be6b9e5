// SPDX-License-Identifier: GPL-3.0-or-later
// The text Copy puts on the clipboard: a lesson in reading order, one line a
// paragraph, with or without its points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "textcode/utf8.h"
#include "textcode/hebrew_unicode.h"
#include "tools/authoring/lesson_compiler.h"
#include "view/reading_text.h"

namespace dovrel {

namespace {

std::vector<uint8_t> Compile(const std::string& source) {
  std::vector<uint8_t> text;
  SourceError error;
  EXPECT_TRUE(CompileLessonSource(source, &text, &error)) << error.line << ": " << error.message;
  text.push_back(0);
  return text;
}

std::string Copied(const std::string& source, bool withPoints) {
  std::u32string unicode;
  EXPECT_TRUE(LessonReadingText(Compile(source).data(), withPoints, &unicode));
  return EncodeUtf8(unicode);
}

// The marks on each letter in one order, as typed text may hold them in any.
std::string MarksSorted(const std::string& text) {
  std::u32string u;
  EXPECT_TRUE(DecodeUtf8(text, &u));
  for (size_t i = 0; i < u.size();) {
    size_t end = i;
    while (end < u.size() && IsHebrewMark(u[end])) ++end;
    std::sort(u.begin() + i, u.begin() + end);
    i = end > i ? end : i + 1;
  }
  return EncodeUtf8(u);
}

TEST(ReadingText, RecordsBecomeLinesInReadingOrder) {
  const struct {
    const char* name;
    const char* source;
    std::string withPoints;
    std::string without;
  } cases[] = {
      {"a heading and a paragraph", "h1 - שָׁלוֹם\np - (אֶחָד) 12 שְׁנַיִם\n", "שָׁלוֹם\n(אֶחָד) 12 שְׁנַיִם\n",
       "שלום\n(אחד) 12 שנים\n"},
      {"rules are left out", "p - אַב\nrule -\np - בֵּן\n", "אַב\nבֵּן\n", "אב\nבן\n"},
      {"left to right text as it is", "key - Hello, world.\n", "Hello, world.\n", "Hello, world.\n"},
      {"a continuation stays on its line", "rtl+right c1 אַחַת \nrtl+right c1  שְׁתַּיִם \n", "אַחַת  שְׁתַּיִם \n",
       "אחת  שתים \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MarksSorted(Copied(c.source, true)), MarksSorted(c.withPoints));
    EXPECT_EQ(Copied(c.source, false), c.without);
  }
}

// Each built-in lesson against its source file: the texts of its records in
// order, a record whose text opens with a blank after a column level
// continuing the line before.
TEST(ReadingText, EveryLessonCopiesAsItsSourceReads) {
  for (int n = 1; n <= 245; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/%03d.txt", n);
    std::ifstream in(DOVREL_CONTENT_SOURCES + std::string(name), std::ios::binary);
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(source.empty()) << name;
    std::string expected;
    size_t start = 0;
    for (size_t end; (end = source.find('\n', start)) != std::string::npos; start = end + 1) {
      std::string line = source.substr(start, end - start);
      if (line.empty() || line[0] == '#') continue;
      size_t first = line.find(' '), second = line.find(' ', first + 1);
      std::string style = line.substr(0, first);
      if (style.find("rule") != std::string::npos) continue;
      std::string level = line.substr(first + 1, second - first - 1);
      std::string text = second == std::string::npos ? "" : line.substr(second + 1);
      bool continuation = level[0] == 'c' && !text.empty() && text[0] == ' ' && !expected.empty();
      if (!expected.empty() && !continuation) expected += '\n';
      expected += text;
    }
    expected += '\n';
    EXPECT_EQ(Copied(source, true), expected) << name;

    std::u32string plain;
    ASSERT_TRUE(DecodeUtf8(Copied(source, false), &plain));
    for (char32_t c : plain) ASSERT_FALSE(IsHebrewMark(c)) << name;
  }
}

}  // namespace

}  // namespace dovrel
