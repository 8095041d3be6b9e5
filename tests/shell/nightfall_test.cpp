// SPDX-License-Identifier: GPL-3.0-or-later
// A day that begins at nightfall, through the reader: start, Today, the
// year, marking, Go to Date, the dialog and its stored values.
#include <string>

#include "calendar/hebrew_calendar.h"
#include "shell/commands.h"
#include "shell/studied.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/fixed_local_date.h"

namespace dovrel {

namespace {

// Pins the local clock, stores or chooses a start for the day, and checks which day and lesson the
// reader then takes as today. Stored values must be in place before Open, while the clock may be
// moved with the window open, since the next command reads it again. Day takes year, month, day
// and hands them on in the order month, day, year that GregorianDate expects.
int32_t Day(int32_t year, int32_t month, int32_t day) { return DayNumberFromGregorian({month, day, year}); }


// In the order of the fields of DayStart; the dialog test pairs these names with its expected
// numbers by index.
const char16_t* const kValues[] = {u"Nightfall",          u"NightfallPlace",    u"NightfallLatitude",
                                   u"NightfallLongitude", u"NightfallTimeZone", u"NightfallHour"};

// The fixture's day, 18 December 2026, is 8 Tevet (lesson 63); 9 Tevet's is 64.
class Nightfall : public ShellTest {
 protected:
  // The pinned time is not part of the fixture and would carry over into later tests, so noon is
  // put back, in minutes since midnight.
  void TearDown() override {
    PinLocalTime(12 * 60);
    ShellTest::TearDown();
  }
  void StoreFixedHour(uint32_t hour) {
    StoreNumber(u"Nightfall", 1);
    StoreNumber(u"NightfallHour", hour);
  }
  int32_t StoredNumber(const char16_t* name) {
    std::optional<StoredValue> value = Stored(name);
    // Stands for a value that is absent or not four bytes long; it equals none of the numbers
    // expected here.
    if (!value || value->bytes.size() != 4) return -999999;
    const std::vector<uint8_t>& b = value->bytes;
    // The lowest byte comes first. The top byte is widened to unsigned before the shift, because
    // shifting it as an int could reach the sign bit; the final cast brings back negative values
    // such as a southern latitude.
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
};

TEST_F(Nightfall, AfterTheHourEveryTodayOfTheReaderIsTheNextDays) {
  StoreFixedHour(18);
  PinLocalTime(20 * 60);
  Open();
  const int32_t next = Day(2026, 12, 19);
  EXPECT_EQ(app_.currentLesson, 64) << "the lesson at start";
  EXPECT_TRUE(ShowsTodayFromNightfall(app_));
  Command(kCommandGoToDate);
  EXPECT_EQ(Host().dateDialogsOn.back(), next);
  Command(kCommandMarkStudied);
  // Lessons count from 1 and the array from 0. The mark carries the day that began at nightfall,
  // not the date on the clock.
  EXPECT_EQ(app_.studied.studiedOn[64 - 1], next);
  PressKey(Key::kRight);
  EXPECT_FALSE(ShowsTodayFromNightfall(app_)) << "another lesson than today's";
  Command(kCommandToday);
  EXPECT_EQ(app_.currentLesson, 64);
  // 17:59 is one minute before the hour, so the same open window returns to lesson 63.
  PinLocalTime(18 * 60 - 1);
  Command(kCommandToday);
  EXPECT_EQ(app_.currentLesson, 63);
  EXPECT_FALSE(ShowsTodayFromNightfall(app_));
}

// The eve of the new year: after nightfall the year view, the record and
// the marks are the new year's.
TEST_F(Nightfall, OnTheEveOfTheNewYearTheRecordTurnsToTheNewYear) {
  PinLocalDate(LocalDate{2026, 9, 11});  // 29 Elul 5786
  StoreFixedHour(19);
  // Exactly the stored hour: the new day begins with that minute, not after it.
  PinLocalTime(19 * 60);
  Open();
  EXPECT_EQ(app_.currentLesson, 1);
  Command(kCommandMarkStudied);
  Command(kCommandYear);
  EXPECT_EQ(Host().yearsOpened, std::vector<int32_t>{5787});
  Close();
  EXPECT_TRUE(Stored(u"Studied5787"));
  EXPECT_FALSE(Stored(u"Studied5786"));
}

TEST_F(Nightfall, TheDialogsChoiceTakesEffectAtOnceAndIsStoredOnlyOnceChosen) {
  PinLocalTime(20 * 60);
  Open();
  EXPECT_EQ(app_.currentLesson, 63);
  Command(kCommandDayStart);  // cancelled
  ASSERT_EQ(Host().dayStartsOpenedOn.size(), 1u);
  // -1 means that no choice was ever made, which is different from a stored 0.
  EXPECT_EQ(Host().dayStartsOpenedOn[0].nightfall, -1);
  EXPECT_EQ(Host().dayStartsOpenedOn[0].hour, 18) << "the hour offered first";
  Close();
  for (const char16_t* name : kValues) EXPECT_FALSE(Stored(name)) << "an earlier store is written as it was";

  Open();
  Host().dayStartDialog = [](DayStart& start) {
    // Angles are in ten-thousandths of a degree, so -338688 is 33.8688 degrees south; the time
    // zone is in minutes, 600 being ten hours ahead of UTC.
    start = DayStart{1, 1, -338688, 1512093, 600, 21};
    return true;
  };
  const int repaints = Host().repaints;
  Command(kCommandDayStart);
  EXPECT_GT(Host().repaints, repaints) << "the title is worked out again";
  // 20:00 at UTC is 06:00 of 19 December in Sydney, before its sunset.
  EXPECT_EQ(LearnerToday(app_), Day(2026, 12, 19));
  Close();
  const int32_t expected[] = {1, 1, -338688, 1512093, 600, 21};
  for (size_t i = 0; i < std::size(kValues); ++i) EXPECT_EQ(StoredNumber(kValues[i]), expected[i]) << i;
}

TEST_F(Nightfall, StoredValuesOutOfTheirRangesAreHeldToThem) {
  // Each value is moved to the nearest allowed one: 95 degrees to 90, -200 to -180, a zone of 20
  // hours to 14, and hour 3 to 12.
  StoreNumber(u"Nightfall", 7);
  StoreNumber(u"NightfallPlace", 1);
  StoreNumber(u"NightfallLatitude", 95 * 10000);
  StoreNumber(u"NightfallLongitude", static_cast<uint32_t>(-200 * 10000));
  StoreNumber(u"NightfallTimeZone", 20 * 60);
  StoreNumber(u"NightfallHour", 3);
  Open();
  const DayStart& start = app_.dayStart;
  EXPECT_EQ(start.nightfall, 1);
  EXPECT_EQ(start.latitude, 90 * 10000);
  EXPECT_EQ(start.longitude, -180 * 10000);
  EXPECT_EQ(start.timeZone, 14 * 60);
  EXPECT_EQ(start.hour, 12);
}

}  // namespace

}  // namespace dovrel
