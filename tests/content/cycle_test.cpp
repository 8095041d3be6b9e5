// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson cycle and index as built into the program.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "textcode/utf8.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "textcode/code_encoder.h"
#include "tools/authoring/index_compiler.h"
#include "tools/authoring/lesson_compiler.h"
#include "tools/authoring/lesson_days.h"
#include "tools/authoring/packed_text_length.h"

namespace dovrel {

namespace {

// Unpacks the built-in lessons and the index, splits their bytes into records, and holds the
// result against the paragraph format, the calendar, the committed sources and each other. The
// resource table has to be set before a load: the fixture does it once for its whole suite, and
// each plain index test does it for itself. The fixture's lessons go into one shared map, which
// its tests only read. Texts stay in stored order, and a test that needs reading order works on a
// copy.
constexpr int kLessons = 245;

struct Record {
  // Position in Text::bytes of the record's first head byte, which for an index record is the low
  // byte of its key.
  size_t offset;
  uint8_t style;
  // In a lesson paragraph the top two bits are the column level and the low six the indent, in a
  // rule it is the length, and in an index record the level of the entry.
  uint8_t second;
  std::vector<uint8_t> text;  // as stored
};

struct Text {
  std::vector<uint8_t> bytes;  // the unpacked text, without the unpacker's zeros
  std::vector<Record> records;
  // Stays false when the unpacked data is too short, when the last text has no closing zero, or
  // when stray bytes follow the last record.
  bool walkedToEnd = false;
};

// Unpacks `number` and walks its records, never past the declared length.
Text Load(int number, size_t headSize) {
  Text t;
  int error = 0;
  std::vector<uint8_t> raw = LoadPackedText(number, &error);
  size_t size = PackedTextLength(number);
  // Too little data gives an empty Text, so the copy below cannot run past the end of raw.
  if (raw.size() < size) return t;
  t.bytes.assign(raw.begin(), raw.begin() + size);
  size_t at = 0;
  // Style and second byte are the last two of the head in both formats, so headSize - 2 finds the
  // style with or without a key before it. A zero style ends the walk. With a head of 2, the bytes
  // DC 00 62 61 00 give one record with its text at 2 and 3, and the next record would start at 5.
  while (at + headSize <= size && t.bytes[at + headSize - 2] != 0) {
    size_t end = at + headSize;
    while (end < size && t.bytes[end]) ++end;
    // The text ran to the declared size without its closing zero, so the record is not kept and
    // walkedToEnd stays false.
    if (end == size) return t;
    t.records.push_back({at, t.bytes[at + headSize - 2], t.bytes[at + headSize - 1],
                         {t.bytes.begin() + at + headSize, t.bytes.begin() + end}});
    at = end + 1;
  }
  // Either the records fill the size exactly, or the walk stopped at a zero style, as it does at
  // the index's end marker.
  t.walkedToEnd = at == size || (at + headSize - 2 < size && t.bytes[at + headSize - 2] == 0);
  return t;
}

Text LoadLesson(int n) { return Load(n, 2); }
Text LoadIndex() { return Load(kIndexNumber, 4); }

// Reading-order codes of UTF-8 right-to-left text.
std::vector<uint8_t> ReadingCodes(const std::string& utf8) {
  std::u32string text;
  size_t bad = 0;
  EXPECT_TRUE(DecodeUtf8(utf8, &text, &bad));
  std::vector<uint8_t> codes;
  EncodeFailure failure;
  EXPECT_TRUE(EncodeReadingText(text, TextDirection::kRightToLeft, &codes, &failure)) << failure.reason;
  return codes;
}

// Takes its argument by value because the swap works in place, and the records in the shared map
// must keep their stored order.
std::vector<uint8_t> InReadingOrder(std::vector<uint8_t> stored) {
  SwapReadingAndStoredOrder(&stored);
  return stored;
}

// The size is compared first, as std::equal would otherwise read past the end of a text shorter
// than the prefix.
bool StartsWith(const std::vector<uint8_t>& text, const std::vector<uint8_t>& prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

class Cycle : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetResourceTable(BuiltInResources());
    for (int n = 1; n <= kLessons; ++n) lessons_[n] = LoadLesson(n);
  }
  static std::map<int, Text> lessons_;
};
std::map<int, Text> Cycle::lessons_;

TEST_F(Cycle, EveryLessonUnpacksAndWalksToItsEndWithinItsSize) {
  size_t largest = 0;
  for (auto& [n, t] : lessons_) {
    ASSERT_FALSE(t.bytes.empty()) << "lesson " << n;
    EXPECT_TRUE(t.walkedToEnd) << "lesson " << n;
    // The walk also accepts a zero style with more bytes after it, so the measured length must
    // come to the declared size as well.
    EXPECT_EQ(MeasureLessonText(t.bytes.data(), t.bytes.size()), t.bytes.size()) << "lesson " << n;
    EXPECT_GE(t.bytes.size(), 1500u) << "lesson " << n;
    EXPECT_LE(t.bytes.size(), 8649u) << "lesson " << n;
    largest = std::max(largest, t.bytes.size());
  }
  EXPECT_GE(largest, 8400u);
  EXPECT_TRUE(LoadPackedText(kLessons + 1, nullptr).empty());
}

TEST_F(Cycle, HeadingsNameTheLessonAndItsDays) {
  for (auto& [n, t] : lessons_) {
    // Two headings and at least one body record. The assertion also guards the indexing of records
    // 0 and 1 below.
    ASSERT_GE(t.records.size(), 3u) << "lesson " << n;
    // 220 is 0xDC, the style written h1 in the sources; 209 below is 0xD1, written h2.
    EXPECT_EQ(t.records[0].style, 220) << "lesson " << n;
    // Only the start is compared, since the title goes on after the colon, while the days line
    // below must match as a whole.
    EXPECT_TRUE(StartsWith(InReadingOrder(t.records[0].text), ReadingCodes("שִׁעוּר " + HebrewNumeral(n) + ":")))
        << "lesson " << n;
    EXPECT_EQ(t.records[1].style, 209) << "lesson " << n;
    EXPECT_EQ(InReadingOrder(t.records[1].text), ReadingCodes(HebrewDaysText(n))) << "lesson " << n;
  }
  // A literal date, so that this check does not lean on HebrewDaysText: lesson 132 covers 15 to 18
  // Nisan.
  EXPECT_TRUE(StartsWith(InReadingOrder(lessons_[132].records[1].text), ReadingCodes("ט\"ו-י\"ח בְּנִיסָן")));
}

TEST_F(Cycle, NoTwoBodiesAreTheSame) {
  std::map<std::vector<uint8_t>, int> bodies;
  for (auto& [n, t] : lessons_) {
    // The 6 is two head bytes and one closing zero for each of the two headings. With heading
    // texts of 10 and 8 codes the body starts at 24. Without the cut the lesson number alone would
    // make every text different.
    size_t headings = t.records[0].text.size() + t.records[1].text.size() + 6;
    std::vector<uint8_t> body(t.bytes.begin() + headings, t.bytes.end());
    // When an equal body is already in the map, emplace adds nothing and returns the earlier
    // entry, so the message can name both lessons.
    auto [it, fresh] = bodies.emplace(body, n);
    EXPECT_TRUE(fresh) << "lessons " << it->second << " and " << n;
  }
}

TEST_F(Cycle, EveryClassOfTheInternalCodeAppears) {
  std::set<uint8_t> used;
  for (auto& [n, t] : lessons_)
    for (const Record& r : t.records) used.insert(r.text.begin(), r.text.end());
  const struct {
    int first, last;
  } classes[] = {{16, 20}, {21, 31}, {32, 64}, {65, 90}, {91, 96}, {97, 123}, {124, 255}};
  for (const auto& c : classes) {
    bool found = false;
    // The counter is an int because the last class ends at 255; a uint8_t would wrap to 0 and the
    // loop would not end.
    for (int code = c.first; code <= c.last; ++code) found = found || used.count(static_cast<uint8_t>(code));
    EXPECT_TRUE(found) << "codes " << c.first << ".." << c.last;
  }
  // The rare ones, each named: final kaf with qamats and with sheva, both
  // again with dagesh, resh with dagesh, vav and lamed with holam.
  for (int code : {16, 17, 18, 19, 20, 88, 89, 90}) EXPECT_TRUE(used.count(static_cast<uint8_t>(code))) << code;
}

// The three low bits together turn a paragraph into a rule. 0xC7 & 7 is 7, a rule; 0xDC & 7 is 4,
// so a heading is text. The predicates below test this first because a rule's second byte is a
// length, not a level and indent.
bool IsSeparator(const Record& r) { return (r.style & 7) == 7; }

TEST_F(Cycle, UsesTheWholeParagraphFormat) {
  const struct {
    const char* what;
    bool (*has)(const Record& r, const Record* previous);
  } features[] = {
      {"column level 1", [](const Record& r, const Record*) { return !IsSeparator(r) && r.second >> 6 == 1; }},
      {"column level 2", [](const Record& r, const Record*) { return !IsSeparator(r) && r.second >> 6 == 2; }},
      {"column level 3", [](const Record& r, const Record*) { return !IsSeparator(r) && r.second >> 6 == 3; }},
      {"continuation", [](const Record& r, const Record* p) {
         // Right-to-left text is stored reversed, so asking for a blank first in both orders asks
         // for one at each end of the record. A second byte of 64 or more means a column level of
         // at least 1.
         return p && !IsSeparator(r) && r.second >= 64 && !r.text.empty() && InReadingOrder(r.text)[0] == ' ' &&
                r.text[0] == ' ';
       }},
      {"continuation shifting its indent", [](const Record& r, const Record* p) {
         // Compares only the low six bits: 0x45 after 0x43 is level 1 twice, with the indent going
         // from 3 to 5.
         return p && !IsSeparator(r) && r.second >= 64 && !r.text.empty() && r.text[0] == ' ' &&
                (r.second & 0x3F) != (p->second & 0x3F);
       }},
      {"indent", [](const Record& r, const Record*) { return !IsSeparator(r) && (r.second & 0x3F) != 0; }},
      {"small", [](const Record& r, const Record*) { return !IsSeparator(r) && (r.style & 0x02); }},
      {"large", [](const Record& r, const Record*) { return !IsSeparator(r) && (r.style & 0x06) == 0x04 && !(r.style & 0x08); }},
      {"bold", [](const Record& r, const Record*) { return !IsSeparator(r) && (r.style & 0x0C) == 0x08; }},
      {"blue", [](const Record& r, const Record*) { return !IsSeparator(r) && (r.style & 0x0E) == 0x0C; }},
      {"text flush left", [](const Record& r, const Record*) { return !IsSeparator(r) && (r.style & 0x60) == 0; }},
      {"text flush right", [](const Record& r, const Record*) { return !IsSeparator(r) && (r.style & 0x60) == 0x20; }},
      {"text centred", [](const Record& r, const Record*) { return !IsSeparator(r) && (r.style & 0x60) == 0x40; }},
      {"no gap", [](const Record& r, const Record*) { return !IsSeparator(r) && !(r.style & 0x80); }},
      {"left to right", [](const Record& r, const Record*) { return !IsSeparator(r) && !(r.style & 0x10); }},
      {"rule of pixels", [](const Record& r, const Record*) { return IsSeparator(r) && r.second >= 1 && r.second <= 160; }},
      {"rule of 1 pixel", [](const Record& r, const Record*) { return IsSeparator(r) && r.second == 1; }},
      {"rule of 160 pixels", [](const Record& r, const Record*) { return IsSeparator(r) && r.second == 160; }},
      {"no rule (0)", [](const Record& r, const Record*) { return IsSeparator(r) && r.second == 0; }},
      {"rule of 2% (161)", [](const Record& r, const Record*) { return IsSeparator(r) && r.second == 161; }},
      {"rule of 100% (210)", [](const Record& r, const Record*) { return IsSeparator(r) && r.second == 210; }},
      {"rule of 190% (255)", [](const Record& r, const Record*) { return IsSeparator(r) && r.second == 255; }},
      {"rule flush left", [](const Record& r, const Record*) { return IsSeparator(r) && (r.style & 0x60) == 0; }},
      {"rule flush right", [](const Record& r, const Record*) { return IsSeparator(r) && (r.style & 0x60) == 0x20; }},
      {"rule centred", [](const Record& r, const Record*) { return IsSeparator(r) && (r.style & 0x60) == 0x40; }},
      {"rule with gap", [](const Record& r, const Record*) { return IsSeparator(r) && (r.style & 0x80); }},
      {"rule without gap", [](const Record& r, const Record*) { return IsSeparator(r) && !(r.style & 0x80); }},
  };
  for (const auto& f : features) {
    bool found = false;
    // The walk starts at record 2, so a feature has to occur in a body and not just in the
    // headings, and a previous record is there for each call. Once found is set the inner loop no
    // longer runs, so a later lesson cannot clear it.
    for (auto& [n, t] : lessons_)
      for (size_t i = 2; i < t.records.size() && !found; ++i)
        found = f.has(t.records[i], &t.records[i - 1]);
    EXPECT_TRUE(found) << f.what;
  }
}

// The printed form of every lesson compiles back to the same bytes, and the
// committed sources are what the program carries.
TEST_F(Cycle, CompilePrintCompileGivesTheSameBytes) {
  for (auto& [n, t] : lessons_) {
    std::string printed, reason;
    // First round trip: from the program's bytes to printed source and back. The second, below,
    // starts from the committed file, so a source edited without rebuilding the resource shows up
    // there.
    ASSERT_TRUE(PrintLessonText(t.bytes.data(), t.bytes.size(), &printed, &reason)) << "lesson " << n << ": " << reason;
    std::vector<uint8_t> again;
    SourceError error;
    ASSERT_TRUE(CompileLessonSource(printed, &again, &error)) << "lesson " << n << ": " << error.message;
    EXPECT_EQ(again, t.bytes) << "lesson " << n;

    char name[32];
    // Three digits with leading zeros, so lesson 7 is read from /007.txt.
    std::snprintf(name, sizeof name, "/%03d.txt", n);
    std::ifstream in(DOVREL_CONTENT_SOURCES + std::string(name), std::ios::binary);
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(CompileLessonSource(source, &again, &error)) << name << ":" << error.line << ": " << error.message;
    EXPECT_EQ(again, t.bytes) << name;
  }
}

TEST(Index, UnpacksWalksToItsEndMarkerAndPrintsBackToTheSameBytes) {
  SetResourceTable(BuiltInResources());
  Text index = LoadIndex();
  ASSERT_FALSE(index.bytes.empty());
  EXPECT_TRUE(index.walkedToEnd);
  EXPECT_LE(index.bytes.size(), 65535u);
  // Keeps end() - 5 in the next check inside the vector.
  ASSERT_GE(index.bytes.size(), 5u);
  EXPECT_EQ(std::vector<uint8_t>(index.bytes.end() - 5, index.bytes.end()), std::vector<uint8_t>(5, 0));
  std::string printed, reason;
  ASSERT_TRUE(PrintIndexData(index.bytes.data(), index.bytes.size(), &printed, &reason)) << reason;
  std::vector<uint8_t> again;
  SourceError error;
  ASSERT_TRUE(CompileIndexSource(printed, &again, &error)) << error.message;
  EXPECT_EQ(again, index.bytes);
}

// The key is stored low byte first: 01 80 reads as 0x8001. Bit 0x8000 marks a branch, 0x4000 alone
// of the top two a lesson, and the low 14 bits hold the number, so 0x4084 is lesson 132. Valid
// only for index records, as lesson heads have no key.
uint16_t KeyOf(const Text& index, size_t i) {
  size_t at = index.records[i].offset;
  return static_cast<uint16_t>(index.bytes[at] | index.bytes[at + 1] << 8);
}

TEST(Index, ListsEachLessonOnceUnderTheMonthsInCycleOrder) {
  SetResourceTable(BuiltInResources());
  Text index = LoadIndex();
  std::map<int, int> seen;
  std::vector<int> months;
  int expanded = 0;
  size_t longest = 0;
  bool hiddenUnderCollapsed = true, secondLevelBranch = false;
  int collapsedDepth = 0;  // level of the collapsed branch we are inside, 0 when none
  for (size_t i = 0; i < index.records.size(); ++i) {
    const Record& r = index.records[i];
    uint16_t key = KeyOf(index, i);
    int level = r.second;
    // This comes before the visibility check: an entry at the collapsed branch's own level or
    // above is already outside it and may be visible.
    if (collapsedDepth && level <= collapsedDepth) collapsedDepth = 0;
    if (collapsedDepth) hiddenUnderCollapsed = hiddenUnderCollapsed && !(r.style & 0x80);
    if (level == 1) {
      EXPECT_TRUE(key & 0x8000) << "top-level entries are branches";
      EXPECT_TRUE(r.style & 0x80) << "top-level entries are visible";
      months.push_back(key & 0x3FFF);
    }
    if (key & 0x8000) {
      expanded += (r.style & 0x40) != 0;
      secondLevelBranch = secondLevelBranch || level == 2;
      // Only the outermost collapsed branch is remembered. If a level 2 branch inside a collapsed
      // level 1 replaced it, the next level 2 entry would end the hidden stretch too early and
      // later entries would go unchecked.
      if (!(r.style & 0x40) && !collapsedDepth) collapsedDepth = level;
    }
    if ((key & 0xC000) == 0x4000) {
      ++seen[key & 0x3FFF];
      size_t spacing = 0;
      // Codes 21 to 31 are not counted, so a title's length here is less than its number of stored
      // bytes.
      for (uint8_t c : r.text) spacing += c < 21 || c > 31;
      longest = std::max(longest, spacing);
    }
  }
  // 245 different numbers, each from 1 to 245 and each counted once, leave no lesson missing or
  // repeated.
  ASSERT_EQ(seen.size(), static_cast<size_t>(kLessons));
  for (auto& [n, count] : seen) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, kLessons);
    EXPECT_EQ(count, 1) << "lesson " << n;
  }
  EXPECT_EQ(months.front(), kCycleMonths[0]);
  for (size_t i = 1; i < months.size(); ++i) {
    auto position = [](int m) { return std::find(std::begin(kCycleMonths), std::end(kCycleMonths), m) - kCycleMonths; };
    // Places in the cycle are compared because the month numbers do not rise through it: lesson 1
    // falls in month 7 and lesson 132 in month 1. The strict comparison also rules out a month
    // listed twice.
    EXPECT_LT(position(months[i - 1]), position(months[i]));
  }
  EXPECT_EQ(expanded, 1);
  EXPECT_TRUE(hiddenUnderCollapsed);
  EXPECT_TRUE(secondLevelBranch);
  // At 240 pixels some lesson titles take two rows.
  EXPECT_GE(longest, 45u);
}

// A lesson's own file can be edited alone; its index entry must follow.
TEST_F(Cycle, EachLessonEntryOfTheIndexIsTheLessonsTitle) {
  Text index = LoadIndex();
  for (size_t i = 0; i < index.records.size(); ++i) {
    uint16_t key = KeyOf(index, i);
    if ((key & 0xC000) != 0x4000) continue;
    // An unknown number would make operator[] add an empty Text, which the next assertion reports.
    const Text& lesson = lessons_[key & 0x3FFF];
    ASSERT_FALSE(lesson.records.empty()) << "lesson " << (key & 0x3FFF);
    // Both sides are in stored order, so they compare byte for byte without a swap.
    EXPECT_EQ(index.records[i].text, lesson.records[0].text) << "lesson " << (key & 0x3FFF);
  }
}

}  // namespace

}  // namespace dovrel
