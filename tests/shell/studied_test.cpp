// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons marked as studied: the stored record, reading to the end, Ctrl+M.
#include <cstring>
#include <string>

#include "calendar/hebrew_calendar.h"
#include "platform/settings_store.h"
#include "shell/studied.h"
#include "shell/studied_record.h"
#include "tests/shell/shell_fixture.h"

namespace dovrel {

namespace {

// The fixture's today, 18 December 2026, is 8 Tevet 5787, a leap year.
constexpr int32_t kYear = 5787;
// The year is part of the value's name, which keeps the records of different years apart. The
// digits must agree with kYear, or the tests would look up another year's record.
const std::u16string kValue = u"Studied5787";

// Takes year, month, day, while the calendar's date is filled in as month, day, year.
int32_t Day(int32_t year, int32_t month, int32_t day) { return DayNumberFromGregorian({month, day, year}); }

// Lessons count from 1 and the array from 0, hence the - 1; a lesson 0 would write before the
// array. A lesson not named keeps 0, which stands for not studied.
StudiedYear Record(std::initializer_list<std::pair<uint16_t, int32_t>> studied) {
  StudiedYear record{};
  record.hebrewYear = kYear;
  for (auto [lesson, day] : studied) record.studiedOn[lesson - 1] = day;
  return record;
}


// Pads to the 62 digits of a record: 245 lessons at four to a digit fill 61 digits and one bit of
// the last. The highest bit comes first, so "8e" is 1000 1110, lessons 1, 5, 6 and 7. The head
// must not exceed 62 characters, or the unsigned subtraction wraps.
std::string Hex(const char* head) {
  std::string hex = head;
  return hex + std::string(62 - hex.size(), '0');
}

TEST(StudiedRecord, RoundTripsThroughItsText) {
  StudiedYear all = Record({});
  // Each lesson gets a day of its own, so no two neighbours can be joined into a run with a star.
  for (int i = 0; i < kCycleLessons; ++i) all.studiedOn[i] = Day(2026, 9, 12) + i;
  StudiedYear oneMissed = all;
  // Lesson 100 is the lowest bit of the 25th digit, so that digit has to become e and the list of
  // dates one shorter.
  oneMissed.studiedOn[99] = 0;
  const struct {
    const char* name;
    StudiedYear record;
    std::string text;  // empty: not pinned
  } cases[] = {
      {"nothing studied", Record({}), Hex("") + ";"},
      {"lesson 1 and a run of three on one day", Record({{1, Day(2026, 9, 12)}, {5, Day(2026, 9, 20)},
                                                         {6, Day(2026, 9, 20)}, {7, Day(2026, 9, 20)}}),
       Hex("8e") + ";20260912,20260920*3"},
      {"lesson 245 alone, the last bit of the last digit", Record({{245, Day(2027, 10, 1)}}),
       std::string(61, '0') + "8;20271001"},
      {"all 245, a date each", all, ""},
      {"all but lesson 100", oneMissed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = EncodeStudied(c.record);
    if (!c.text.empty()) {
      EXPECT_EQ(text, c.text);
    }
    // The text carries no year, so the record decoded into is given one beforehand, and the
    // comparison covers the days alone.
    StudiedYear back = Record({});
    ASSERT_TRUE(DecodeStudied(text, back));
    EXPECT_EQ(std::memcmp(back.studiedOn, c.record.studiedOn, sizeof back.studiedOn), 0);
  }
}

TEST(StudiedRecord, RefusesAnyOtherText) {
  const std::string cases[] = {
      "",
      Hex("8"),                          // no dates part
      Hex("8").substr(1) + ";20260912",  // 61 digits
      Hex("8g") + ";20260912",           // not hex
      std::string(61, '0') + "c;20260912,20260913",  // a bit past lesson 245
      Hex("8") + ";",                    // a lesson without its date
      Hex("8") + ";20260912,20260913",   // a date too many
      Hex("c") + ";20260912*3",          // a run too long
      Hex("8") + ";20260912*0",
      Hex("8") + ";20260230",            // no such date
      Hex("8") + ";2026091",
      Hex("c") + ";20260912,",
      Hex("c") + ";20260912,,20260913",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // Lesson 3 starts with a day other than 0, so a decoder that emptied the record before
    // refusing the text would be noticed.
    StudiedYear record = Record({{3, 1}});
    EXPECT_FALSE(DecodeStudied(text, record));
    EXPECT_EQ(record.studiedOn[2], 1);  // untouched
  }
}

class Studied : public ShellTest {
 protected:
  // Has to match the fixture's pinned date, since a lesson marked during a run gets that day.
  const int32_t today_ = Day(2026, 12, 18);
  // Takes the low byte of each two-byte unit, which is enough for the ASCII text of a record, and
  // drops zero bytes such as a terminator. A missing value gives "(none)", which tells it from an
  // empty one.
  std::string StoredText(const std::u16string& name) {
    std::optional<StoredValue> value = Stored(name.c_str());
    if (!value) return "(none)";
    std::string text;
    for (size_t i = 0; i + 1 < value->bytes.size(); i += 2)
      if (value->bytes[i]) text.push_back(static_cast<char>(value->bytes[i]));
    return text;
  }
};

TEST_F(Studied, ReadingALessonToItsEndMarksItTodayAndARestartKeepsIt) {
  const uint16_t lesson = LongestLesson();
  OpenOn(lesson);
  EXPECT_FALSE(IsLessonStudied(app_, lesson));
  // The longest lesson runs over many pages, so one page down does not reach its end.
  PressKey(Key::kPageDown);
  EXPECT_FALSE(IsLessonStudied(app_, lesson));
  EXPECT_FALSE(Host().commands[kCommandMarkStudied].checked);
  PressKey(Key::kEnd);
  EXPECT_TRUE(IsLessonStudied(app_, lesson));
  EXPECT_EQ(app_.studied.studiedOn[lesson - 1], today_);
  EXPECT_TRUE(Host().commands[kCommandMarkStudied].checked);
  Close();

  Open();
  EXPECT_TRUE(IsLessonStudied(app_, lesson));
  EXPECT_EQ(app_.studied.studiedOn[lesson - 1], today_);
  // Another lesson must stay unmarked: lesson 1, or 2 when the longest is lesson 1 itself.
  EXPECT_FALSE(IsLessonStudied(app_, lesson == 1 ? 2 : 1));
}

TEST_F(Studied, MarkAsStudiedTogglesAndTheEndOnScreenDoesNotMarkItAgain) {
  const uint16_t lesson = LongestLesson();
  OpenOn(lesson);
  EXPECT_TRUE(Command(kCommandMarkStudied));
  EXPECT_TRUE(IsLessonStudied(app_, lesson));
  EXPECT_TRUE(Host().commands[kCommandMarkStudied].checked);
  // Reaching the end of a lesson already marked leaves the mark on, so the next command takes it
  // off.
  PressKey(Key::kEnd);
  EXPECT_TRUE(Command(kCommandMarkStudied));
  EXPECT_FALSE(IsLessonStudied(app_, lesson));
  EXPECT_FALSE(Host().commands[kCommandMarkStudied].checked);
  PressKey(Key::kDown);  // at the end already: still there
  EXPECT_FALSE(IsLessonStudied(app_, lesson));
  // Going away from the end and back counts as a new reading, unlike the Down key above, which had
  // nowhere to move.
  PressKey(Key::kHome);
  PressKey(Key::kEnd);  // read to the end once more
  EXPECT_TRUE(IsLessonStudied(app_, lesson));
}

TEST_F(Studied, TheCheckFollowsTheLessonShown) {
  const uint16_t lesson = LongestLesson();
  OpenOn(lesson);
  Command(kCommandMarkStudied);
  PressKey(Key::kRight);
  // Compared with the record rather than with a fixed value, so the test assumes nothing about
  // whether the neighbouring lesson is marked.
  EXPECT_EQ(Host().commands[kCommandMarkStudied].checked, IsLessonStudied(app_, app_.currentLesson));
  PressKey(Key::kLeft);
  EXPECT_TRUE(Host().commands[kCommandMarkStudied].checked);
}

TEST_F(Studied, ARecordOfAnotherYearIsLeftAsItWasAndTheNewYearStartsEmpty) {
  const std::u16string earlier = u"Studied5786";
  const std::string text = Hex("8") + ";20250923";
  const std::u16string wide(text.begin(), text.end());
  // The earlier record marks lesson 1, so lesson 1 reading as not studied below shows that the old
  // year's marks are not taken over.
  Settings().SetText(earlier, wide);
  OpenOn(LongestLesson());
  EXPECT_EQ(app_.studied.hebrewYear, kYear);
  EXPECT_FALSE(IsLessonStudied(app_, 1));
  Command(kCommandMarkStudied);
  Close();
  EXPECT_EQ(StoredText(earlier), text);
  // Skips the 62 hex digits, which depend on the lesson's number, and checks that a single date
  // follows.
  EXPECT_EQ(StoredText(kValue).substr(62), ";20261218");
}

TEST_F(Studied, AStoreWithoutARecordReadsAsBeforeAndGetsNoneUnlessALessonIsMarked) {
  OpenOn(LongestLesson());
  EXPECT_FALSE(IsLessonStudied(app_, LongestLesson()));
  // The lesson was neither read to its end nor marked, so closing has no record to write.
  Close();
  EXPECT_EQ(StoredText(kValue), "(none)");
}

TEST_F(Studied, ADamagedRecordReadsAsEmptyAndStaysInTheStoreUntilALessonIsMarked) {
  Settings().SetText(kValue, u"not a record");
  OpenOn(LongestLesson());
  EXPECT_FALSE(IsLessonStudied(app_, LongestLesson()));
  // Closing without a mark must not overwrite the text that could not be read; in the next run a
  // single mark replaces it whole.
  Close();
  EXPECT_EQ(StoredText(kValue), "not a record");
  Open();
  Command(kCommandMarkStudied);
  Close();
  EXPECT_EQ(StoredText(kValue).substr(62), ";20261218");
}

}  // namespace

}  // namespace dovrel
