// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/authoring/compile_command.h"
#include "tools/authoring/index_compiler.h"
#include "tools/authoring/lesson_compiler.h"
#include "tools/authoring/paragraph_words.h"

namespace dovrel {

namespace {

// Checks the authoring tools that turn written lesson and index sources into stored bytes and
// back. Small sources are compiled and compared with bytes written out by hand, bad ones must be
// refused with the exact place, and printing must give back what compiling took in. The paragraph
// words are tested on their own first, since each lesson line starts with them. The last test runs
// the whole command on real files in a temporary directory.
std::vector<uint8_t> Compile(const std::string& source) {
  std::vector<uint8_t> text;
  SourceError error;
  EXPECT_TRUE(CompileLessonSource(source, &text, &error)) << error.line << ":" << error.column << " " << error.message;
  return text;
}

TEST(ParagraphWords, EveryStyleAndSecondByteHasWordsThatReadBack) {
  // Starts at 1 because a style with no bits has no words; a zero in its place ends a text.
  for (int style = 1; style < 256; ++style) {
    uint8_t parsed = 0;
    ASSERT_TRUE(ParseStyleWords(StyleWords(static_cast<uint8_t>(style)), &parsed)) << style;
    // Has to come before the inner loop, which reuses parsed for the second byte.
    EXPECT_EQ(parsed, style) << StyleWords(static_cast<uint8_t>(style));
    for (int second = 0; second < 256; ++second) {
      // The same second byte has different words in a rule and in text: 0x85 is c2i5 in a
      // paragraph but 133px in a rule.
      bool separator = IsSeparatorStyle(static_cast<uint8_t>(style));
      ASSERT_TRUE(ParseSecondWords(SecondWords(static_cast<uint8_t>(second), separator), separator, &parsed));
      EXPECT_EQ(parsed, second);
    }
  }
}

// In text the level is shifted up by six bits and the indent added, so c2i5 is 2 * 64 + 5 = 0x85.
// In a rule 1 to 160 are pixels, and the values above are even percentages at 160 + percent / 2:
// 2% gives 161, 100% gives 210 and 190% gives 255.
TEST(ParagraphWords, NamesTheValuesAWriterMeets) {
  const struct {
    const char* words;
    bool separator;
    int second;  // -1: a style
    int value;
  } cases[] = {
      {"h1", false, -1, 0xDC},        {"h2", false, -1, 0xD1},     {"p", false, -1, 0xB0},
      {"rtl+right+gap", false, -1, 0xB0}, {"rule+center+gap", false, -1, 0xC7}, {"key+left", false, -1, 0x01},
      {"-", false, 0, 0},             {"c2i5", false, 0, 0x85},    {"i63", false, 0, 0x3F},
      {"c3", false, 0, 0xC0},         {"-", true, 0, 0},           {"160px", true, 0, 160},
      {"2%", true, 0, 161},           {"100%", true, 0, 210},      {"190%", true, 0, 255},
  };
  for (const auto& c : cases) {
    uint8_t value = 0;
    bool ok = c.second < 0 ? ParseStyleWords(c.words, &value) : ParseSecondWords(c.words, c.separator, &value);
    EXPECT_TRUE(ok) << c.words;
    EXPECT_EQ(value, c.value) << c.words;
  }
}

TEST(CompileLessonSource, BuildsRecordsWithRightToLeftTextStoredReversed) {
  std::vector<uint8_t> text = Compile(
      "# a comment\n"
      "\n"
      "h1 - \u05D0\u05D1\r\n"
      "key+gap i3 ab 12\n"
      "p c2  \u05D2 \n"
      "rule+right 50%\n");
  // Alef is 97 and bet 98, so the heading is stored last letter first, while the key line keeps
  // its order. The comment, the empty line and the carriage return leave no bytes. One blank after
  // the second byte divides the fields and further ones belong to the text, so the c2 line keeps a
  // blank at each end. The rule has no text, just its closing zero, and 50% is 160 + 25 = 185.
  const std::vector<uint8_t> expected = {0xDC, 0, 98, 97, 0,                         //
                                         0x81, 3, 'a', 'b', ' ', '1', '2', 0,        //
                                         0xB0, 0x80, ' ', 99, ' ', 0,           //
                                         0x27, 185, 0};
  EXPECT_EQ(text, expected);
}

// Lines and columns count from 1, and columns count characters rather than bytes: the rafe is in
// column 7 after two Hebrew letters of two bytes each. 161px and 3% are refused because pixels
// stop at 160 and percentages go in steps of two.
TEST(CompileLessonSource, RefusesAndNamesThePlace) {
  const struct {
    const char* source;
    size_t line, column;
    const char* says;
  } cases[] = {
      {"p - \u05D0\nh2 - \u05D0b\n", 2, 7, "U+0062"},
      {"p - \u05D0\u05D1\u05BF\n", 1, 7, "U+05BF HEBREW POINT RAFE"},
      {"\npara - x\n", 2, 1, "bad paragraph style 'para'"},
      {"p c4 x\n", 1, 3, "bad second byte 'c4'"},
      {"p i64 x\n", 1, 3, "bad second byte"},
      {"rule 161px\n", 1, 6, "bad second byte"},
      {"rule 3%\n", 1, 6, "bad second byte"},
      {"left - x\n", 1, 1, "bad paragraph style 'left': no bits at all"},
      {"p i-1 x\n", 1, 3, "bad second byte 'i-1'"},
      {"p c1i-0 x\n", 1, 3, "iN (N 0 to 63)"},
      {"rule -5px\n", 1, 6, "Npx (1 to 160)"},
      {"\nkey+small+large - x\n", 2, 1, "key+small+large is a rule"},
      {"small+key+large+gap - x\n", 1, 1, "write 'rule'"},
      {"key+ - x\n", 1, 1, "a '+' with no word"},
      {"p - \xD7\n", 1, 5, "not UTF-8"},
      {"# nothing\n", 1, 1, "no paragraphs"},
      {"\np -\np - \u05D0\n", 2, 1, "the first paragraph has no text"},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> text;
    SourceError error;
    EXPECT_FALSE(CompileLessonSource(c.source, &text, &error)) << c.source;
    EXPECT_EQ(error.line, c.line) << c.source;
    EXPECT_EQ(error.column, c.column) << c.source;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
  }
}

TEST(PrintLessonText, StopsAtTheEndMarkAndRefusesBrokenRecords) {
  std::string source, reason;
  // The zero where the second record's style would stand ends the text, so the b after it is not
  // printed.
  const uint8_t withMark[] = {0x81, 0, 'a', 0, 0, 0x81, 0, 'b', 0};
  ASSERT_TRUE(PrintLessonText(withMark, sizeof withMark, &source, &reason));
  EXPECT_EQ(source, "key+gap - a\n");
  const uint8_t unclosed[] = {0x81, 0, 'a', 0, 0x81, 0, 'b'};
  EXPECT_FALSE(PrintLessonText(unclosed, sizeof unclosed, &source, &reason));
  // Code 3 inside a text makes the printer refuse it, even though the record is closed properly.
  const uint8_t control[] = {0xB0, 0, 97, 3, 0};
  EXPECT_FALSE(PrintLessonText(control, sizeof control, &source, &reason));
}

TEST(IndexSource, CompilesEntriesWithTheEndMarkerAndPrintsThemBack) {
  const std::string source = "8001 8C 1 \u05D0 \u05D1\n4002 01 2 \u05D2\n";
  std::vector<uint8_t> data;
  SourceError error;
  ASSERT_TRUE(CompileIndexSource(source, &data, &error)) << error.message;
  // The key goes low byte first, 8001 as 01 80. After the last text's own closing zero come the
  // five zeros of the end marker.
  const std::vector<uint8_t> expected = {0x01, 0x80, 0x8C, 1, 98, ' ', 97, 0, 0x02, 0x40, 0x01, 2, 99, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(data, expected);
  std::string printed, reason;
  ASSERT_TRUE(PrintIndexData(data.data(), data.size(), &printed, &reason)) << reason;
  EXPECT_EQ(printed, source);
}

TEST(IndexSource, RefusesBadFieldsAndDataWithoutEndMarker) {
  const struct {
    const char* source;
    size_t column;
  } cases[] = {{"801 8C 1 x\n", 1}, {"8001 00 1 \u05D0\n", 6}, {"8001 8C 256 \u05D0\n", 9}, {"8001 8C 1 x\n", 11},
                 {"8001 8C 1\n4001 01 2 \u05D0\n", 1}};
  for (const auto& c : cases) {
    std::vector<uint8_t> data;
    SourceError error;
    EXPECT_FALSE(CompileIndexSource(c.source, &data, &error)) << c.source;
    EXPECT_EQ(error.column, c.column) << c.source;
  }
  // The entry itself is complete; only the five zeros after it are lacking.
  const uint8_t unended[] = {0x01, 0x80, 0x8C, 1, 97, 0};
  std::string printed, reason;
  EXPECT_FALSE(PrintIndexData(unended, sizeof unended, &printed, &reason));
}

// The command the build runs stops at a bad character with FILE:LINE:COLUMN
// and writes nothing for that source.
TEST(CompileCommand, ReportsTheFileLineAndColumnAndFails) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("dovrel_compile_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path good = dir / "good.txt", bad = dir / "bad.txt";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // command reads it.
  std::ofstream(good) << "h1 - \u05D0\n";
  std::ofstream(bad) << "h1 - \u05D0\np - \u05D1\u00E9\n";
  std::string out = dir.string(), goodItem = "1001:" + good.string(), badItem = "1002:" + bad.string();
  // The first element is the output directory, not a program name, followed by NUMBER:FILE items.
  // The strings are named variables because the array points into their buffers during the call.
  char* argv[] = {out.data(), goodItem.data(), badItem.data()};
  testing::internal::CaptureStderr();
  int status = RunCompileCommand(3, argv);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 5);  // a source refused
  EXPECT_NE(err.find(bad.string() + ":2:6: "), std::string::npos) << err;
  EXPECT_NE(err.find("U+00E9"), std::string::npos) << err;
  // The good source comes first and its resource stays, although the run as a whole fails.
  EXPECT_TRUE(fs::exists(dir / "1001.res"));
  EXPECT_FALSE(fs::exists(dir / "1002.res"));
  fs::remove_all(dir);
}

}  // namespace

}  // namespace dovrel
