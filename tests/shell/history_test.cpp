// SPDX-License-Identifier: GPL-3.0-or-later
// Back and Forward through jumps, and the year's commands that jump.
#include "calendar/hebrew_calendar.h"
#include "shell/history.h"
#include "shell/navigation.h"
#include "platform/settings_store.h"
#include "tests/shell/shell_fixture.h"

namespace dovrel {

namespace {

// Two kinds of test share these helpers. The HistoryList tests call NoteJump, StepBack and
// StepForward on a bare ReadingHistory with made-up places, so the rules of the list show without
// a window. The fixture tests send commands through the shell and then read app_.currentLesson and
// the history kept in app_. Dialog answers are queued on the fake host before the command that
// uses them is sent; with nothing queued, the dialog ends without a pick.
class History : public ShellTest {
 protected:
  ReadingPlace Here() { return PlaceOf(app_); }
};

bool Same(ReadingPlace a, ReadingPlace b) { return a.lesson == b.lesson && a.offset == b.offset; }

TEST(HistoryList, StepsBackAndForwardAndANewJumpForgetsTheWayForward) {
  ReadingHistory h{};
  const ReadingPlace a{1, 0}, b{2, 40}, c{3, 0}, d{4, 7};
  ReadingPlace to{};
  EXPECT_FALSE(StepBack(h, a, &to));
  NoteJump(h, a, b);
  NoteJump(h, b, c);
  NoteJump(h, c, c);  // did not move
  EXPECT_EQ(h.backCount, 2);
  // The second argument is the place being left. It goes onto the forward side, which is why
  // StepForward from a later yields b.
  ASSERT_TRUE(StepBack(h, c, &to));
  EXPECT_TRUE(Same(to, b));
  ASSERT_TRUE(StepBack(h, b, &to));
  EXPECT_TRUE(Same(to, a));
  EXPECT_FALSE(StepBack(h, a, &to));
  ASSERT_TRUE(StepForward(h, a, &to));
  EXPECT_TRUE(Same(to, b));
  // Here c still lies ahead of b. The jump to d drops it, so StepForward fails, while Back from d
  // returns to b.
  NoteJump(h, b, d);
  EXPECT_FALSE(StepForward(h, d, &to));
  ASSERT_TRUE(StepBack(h, d, &to));
  EXPECT_TRUE(Same(to, b));
}

TEST(HistoryList, KeepsTheNewestPlacesWhenFull) {
  ReadingHistory h{};
  // Each jump leaves lesson n for lesson 0, so none is skipped as a jump in place. Lessons 1 to 5
  // are pushed out, leaving 6 in back[0].
  for (uint16_t n = 1; n <= kHistoryDepth + 5; ++n) NoteJump(h, ReadingPlace{n, 0}, ReadingPlace{0, 0});
  EXPECT_EQ(h.backCount, kHistoryDepth);
  ReadingPlace to{};
  ASSERT_TRUE(StepBack(h, ReadingPlace{}, &to));
  EXPECT_EQ(to.lesson, kHistoryDepth + 5);
  EXPECT_EQ(h.back[0].lesson, 6);
}

TEST_F(History, BackReturnsToTheLessonAndRowLeftThroughASequenceOfJumps) {
  const uint16_t start = LongestLesson();
  OpenOn(start);
  PressKey(Key::kPageDown);
  PressKey(Key::kPageDown);
  const ReadingPlace left = Here();
  const uint16_t leftRow = View().topRow;
  // On row 0 the last check would pass even if Back merely opened the lesson at its top.
  ASSERT_GT(leftRow, 0);

  Host().indexAnswers = {10};
  Command(kCommandIndex);  // the contents
  ASSERT_EQ(app_.currentLesson, 10);
  Host().dateAnswers = {20};
  Command(kCommandGoToDate);
  ASSERT_EQ(app_.currentLesson, 20);
  Host().yearAnswers = {30};
  Command(kCommandYear);
  ASSERT_EQ(app_.currentLesson, 30);
  PressKey(Key::kRight);  // a step, no jump: Back goes to where the jump left
  Command(kCommandBack);
  EXPECT_EQ(app_.currentLesson, 20);
  Command(kCommandBack);
  EXPECT_EQ(app_.currentLesson, 10);
  Command(kCommandBack);
  EXPECT_EQ(app_.currentLesson, start);
  EXPECT_TRUE(Same(Here(), left));
  EXPECT_EQ(View().topRow, leftRow);
  Command(kCommandBack);  // nothing further back
  EXPECT_EQ(app_.currentLesson, start);

  Command(kCommandForward);
  EXPECT_EQ(app_.currentLesson, 10);
  Command(kCommandForward);
  Command(kCommandForward);
  // Not 30: Back stored the place it really left, which the Right key had moved on to 31.
  EXPECT_EQ(app_.currentLesson, 31);
  Command(kCommandToday);  // a jump too
  EXPECT_EQ(app_.currentLesson, TodaysLesson());
  Command(kCommandBack);
  EXPECT_EQ(app_.currentLesson, 31);
}

TEST_F(History, ADialogLeftWithoutAPickIsNoJump) {
  OpenOn(50);
  Command(kCommandYear);
  Command(kCommandGoToDate);
  EXPECT_EQ(app_.currentLesson, 50);
  EXPECT_EQ(app_.history.backCount, 0);
  EXPECT_EQ(Host().yearsOpened.size(), 1u);
  EXPECT_EQ(Host().dateDialogsOn, std::vector<int32_t>{DayNumberFromGregorian({12, 18, 2026})});
}

// 18 December 2026 is 8 Tevet 5787: lesson 63, from 6 Tevet; lessons 1 to 62 have passed.
TEST_F(History, CatchingUpOpensTheOldestMissedAndNextUnstudiedTheNextOne) {
  std::string text = "c" + std::string(61, '0') + ";20260912*2";  // lessons 1 and 2
  Settings().SetText(u"Studied5787", std::u16string(text.begin(), text.end()));
  OpenOn(100);
  ASSERT_FALSE(Host().catchUps.empty());
  // 62 lessons have passed and two of them are marked, so 60 are missed; marking lesson 3 below
  // brings this to 59.
  EXPECT_EQ(Host().catchUps.back(), 60);
  Command(kCommandCatchUp);
  EXPECT_EQ(app_.currentLesson, 3);
  Command(kCommandMarkStudied);
  EXPECT_EQ(Host().catchUps.back(), 59);
  Command(kCommandNextUnstudied);
  EXPECT_EQ(app_.currentLesson, 4);
  OpenLesson(app_, Host(), 62);
  // The search runs forward from the lesson shown, so from 62 it finds 63 before it would turn
  // back to the missed lesson 4.
  Command(kCommandNextUnstudied);
  EXPECT_EQ(app_.currentLesson, 63);  // today's
  Command(kCommandNextUnstudied);
  EXPECT_EQ(app_.currentLesson, 4);  // after 63 nothing has come: back to the oldest
  Command(kCommandBack);
  EXPECT_EQ(app_.currentLesson, 63);
}

TEST_F(History, NoCatchUpBarForOneWhoNeverMarkedALesson) {
  OpenOn(LongestLesson());
  for (int count : Host().catchUps) EXPECT_EQ(count, 0);
}

}  // namespace

}  // namespace dovrel
