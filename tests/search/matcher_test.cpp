// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "search/find_in_text.h"
#include "search/matcher.h"
#include "tests/support/failing_heap.h"

namespace dovrel {

namespace {

// Letters stand for internal codes in stored order: "a" is alef (97), "k"
// final kaf (107) and "l" kaf (108); "." is a vowel point (hiriq, 21) and
// "N" (78) a kaf with dagesh.
std::string Codes(std::string s) {
  // One byte takes the place of one byte, so an index counted in a table string still holds after
  // the change.
  for (char& c : s)
    if (c == '.') c = 21;
  return s;
}

// The anchor is the match's highest index and the length runs down from it: "x.y" with anchor 2
// and length 3 covers 0 to 2, the point inside included. With anchor -1 the length is not
// compared.
struct MatchCase {
  const char* name;
  const char* pattern;
  const char* text;
  int anchor;  // index in text, -1 for none
  int length;
};

// A star reaches down to the nearest prefix: in "xaxbz" the z is at 4 and the x at 2 is taken, not
// the one at 0, so the length is 3.
const MatchCase kMatchCases[] = {
    {"point inside", "xy", "x.y", 2, 3},
    {"point below taken, point above not", "xy", ".xy.", 2, 3},
    {"any one", "x?z", "xyz", 2, 3},
    {"any one over points", "x?z", "x.y.z", 4, 5},
    {"any one needs a letter", "x?z", "xz", -1, 0},
    {"star matches nothing", "x*z", "xz", 1, 2},
    {"star matches one", "x*z", "xyz", 2, 3},
    {"star matches a run", "x*z", "xyyyz", 4, 5},
    {"star takes the nearest prefix", "x*z", "xaxbz", 4, 3},
    {"star without prefix fails the call", "x*z", "az", -1, 0},
    {"star at the end is literal", "xy*", "xy*", 2, 3},
    {"star at the end is not a wildcard", "xy*", "xyz", -1, 0},
    {"question at the end is literal", "xy?", "xyz", -1, 0},
    {"leading star is passed over", "*xy", "axy", 2, 2},
    {"question below a star is literal", "x?*z", "xyaz", -1, 0},
    {"question below a star matches itself", "x?*z", "x?az", 3, 4},
    {"finals distinct", "ak", "al", -1, 0},
    {"dagesh folds to the plain letter", "al", "aN", 1, 2},
    {"point in the pattern is passed over", "a.k", "ak", 1, 2},
    {"trailing point in the pattern", "ak.", "a.k", 2, 3},
    {"nearest to the start wins", "ab", "abab", 3, 2},
    {"match may start at begin", "ab", "ab", 1, 2},
    {"pattern longer than the text", "abc", "bc", -1, 0},
};

class MatchBackwardTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchBackwardTest, FindsAnchorAndLength) {
  const MatchCase& c = GetParam();
  std::string text = Codes(c.text), pattern = Codes(c.pattern);
  auto* begin = reinterpret_cast<const uint8_t*>(text.c_str());
  // No match can have this length, so a value left unset by the matcher fails the comparison
  // below.
  int length = -7;
  // The search starts at the text's last byte and goes down, so in "abab" the hit at 3 comes
  // before the one at 1.
  const uint8_t* anchor = MatchBackward(begin, reinterpret_cast<const uint8_t*>(pattern.c_str()),
                                        static_cast<int>(pattern.size()), begin + text.size() - 1, &length);
  if (c.anchor < 0) {
    EXPECT_EQ(anchor, nullptr);
  } else {
    // Ends the case on null, since the subtraction below needs a real pointer.
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor - begin, c.anchor);
    EXPECT_EQ(length, c.length);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MatchBackwardTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest wants unique names of letters, digits and underscores, so
                           // table names must differ in more than punctuation and blanks.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// A lesson of records (style, second, text) closed by a 0 style byte.
std::vector<uint8_t> Lesson(const std::vector<std::string>& paragraphs) {
  std::vector<uint8_t> bytes;
  for (const std::string& p : paragraphs) {
    // Two leading bytes, the text and a 0 make a record, so "xab", "-", "abyab" take offsets 0 to
    // 5, 6 to 8 and 9 to 16.
    bytes.push_back(p == "-" ? 0x07 : 0xB0);
    bytes.push_back(p == "-" ? 100 : 0);
    if (p != "-") bytes.insert(bytes.end(), p.begin(), p.end());
    bytes.push_back(0);
  }
  bytes.insert(bytes.end(), 5, 0);
  return bytes;
}

struct FindCase {
  const char* name;
  uint16_t start;
  // 0 is free to mean none, as the first text byte stands at offset 2.
  int anchor;  // 0 for none
};

// Records: "xab" at 2..4, a rule at 8, "abyab" at 11..15.
const FindCase kFindCases[] = {
    {"from 0 the first record", 0, 4},
    {"inside a record only below the start, then later records", 3, 15},
    {"the start on a record's closing 0 takes that record", 5, 4},
    {"a later record whole from its last byte", 6, 15},
    {"inside the later record", 13, 12},
    {"the last hit", 11, 0},
    {"just below a hit at a record's first byte", 10, 0},
    {"a start past the end", 200, 0},
};

class FindInLessonTextTest : public ::testing::TestWithParam<FindCase> {};

// A case's anchor, 0 for none, with the match's length checked.
uint16_t AnchorOf(std::optional<TextMatch> match) {
  if (match) {
    // The pattern "ab" has no wildcard and these texts no points, so a match is two bytes long.
    EXPECT_EQ(match->length, 2);
  }
  return match ? match->anchor : 0;
}

TEST_P(FindInLessonTextTest, WalksRecordsFromTheStart) {
  std::vector<uint8_t> text = Lesson({"xab", "-", "abyab"});
  const uint8_t pattern[] = "ab";
  // From 13 the bytes 11 to 13, "aby", give anchor 12; from 11 only "a" is left and no record
  // follows, so the result is none.
  EXPECT_EQ(AnchorOf(FindInLessonText(text.data(), pattern, GetParam().start)), GetParam().anchor);
}

INSTANTIATE_TEST_SUITE_P(Table, FindInLessonTextTest, ::testing::ValuesIn(kFindCases));

TEST(FindInLessonText, NeverSpansTwoRecords) {
  // The "a" is at 3 and the "b" at 7, with a closing 0 and the next record's two leading bytes
  // between them.
  std::vector<uint8_t> text = Lesson({"xa", "by"});
  const uint8_t pattern[] = "ab";
  EXPECT_FALSE(FindInLessonText(text.data(), pattern, 0));
}

// One search kept across starts in any order, forwards and back, gives what
// a fresh search gives from each.
TEST(LessonTextSearch, KeepsItsPlaceAndGoesBackWhenAStartIsEarlier) {
  std::vector<uint8_t> text = Lesson({"xab", "-", "abyab"});
  const uint8_t pattern[] = "ab";
  // This one object serves all the starts below, so the place it keeps must not hide a hit when a
  // start goes back, as from 13 to 11.
  LessonTextSearch search = StartLessonTextSearch(text.data(), pattern);
  std::vector<FindCase> order(std::begin(kFindCases), std::end(kFindCases));
  order.insert(order.end(), order.rbegin(), order.rend());
  for (const FindCase& c : order) EXPECT_EQ(AnchorOf(FindNextInLessonText(search, c.start)), c.anchor) << c.name;
}

// The matcher takes no memory, per search or per hit: with allocations
// refused a walk over every hit finds what it finds with them.
TEST(FindInLessonText, TakesNoMemoryPerSearchOrPerHit) {
  // Hits end at offsets 8, 18, 20 and 29; the "a" at 3 and the "b" at 13 have no partner in their
  // own records.
  std::vector<uint8_t> text = Lesson({"xa", "ab", "yb", "abab", "-", "bab"});
  const uint8_t pattern[] = "ab";
  std::vector<uint16_t> expected;
  ForEachHitInLessonText(text.data(), pattern, 0, [&](uint16_t anchor, int) { expected.push_back(anchor); });
  ASSERT_EQ(expected.size(), 4u);

  // A fixed array, because a growing vector would itself allocate while allocations are refused.
  uint16_t found[8] = {};
  int seen = 0, hits = 0;
  uint16_t first = 0;
  RefuseNewAfter(0);
  EXPECT_NO_THROW({
    first = AnchorOf(FindInLessonText(text.data(), pattern, 0));
    hits = ForEachHitInLessonText(text.data(), pattern, 0, [&](uint16_t anchor, int) { found[seen++] = anchor; });
  });
  // Must come before the checks, which build a vector. EXPECT_NO_THROW catches an exception from
  // the walk, so this line is still reached then.
  RefuseNewAfter(-1);
  EXPECT_EQ(first, 8);
  // The returned count must equal the number of callback calls.
  EXPECT_EQ(hits, seen);
  EXPECT_EQ(std::vector<uint16_t>(found, found + seen), expected);
}

}  // namespace

}  // namespace dovrel
