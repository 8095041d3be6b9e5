// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping between lessons, Today, and lessons that cannot be loaded.
#include <cstring>

#include "shell/navigation.h"
#include "store/packed_text.h"
#include "tests/shell/shell_fixture.h"
#include "tools/authoring/packer.h"

namespace dovrel {

namespace {

// Opens lessons by key, by command and by OpenLesson, then checks the lesson number, the
// chosen-by-hand bit, the top row and the text in the view together. The failure tests swap the
// resource table before the window opens, note the state of the view, try the bad lesson and
// expect that state unchanged. Next gives the lesson that a step forward should reach, with 245
// followed by 1, because the lesson for today can be any of them.
uint16_t Next(uint16_t lesson) { return lesson == kLessonCount ? 1 : lesson + 1; }

// True when the view holds the text of `lesson`.
bool ShowsLesson(const ArticleView& view, uint16_t lesson) {
  // The text is loaded again from the resource table now in force, and its first 64 bytes are
  // compared. A shorter text or a view without text counts as not shown; testing that first keeps
  // memcmp from null and from reading past the loaded text.
  std::vector<uint8_t> text = LoadPackedText(lesson, nullptr);
  return text.size() >= 64 && view.text && std::memcmp(text.data(), view.text, 64) == 0;
}

class Navigation : public ShellTest {};

// A case with a key ignores its command, which is then 0.
struct StepCase {
  const char* name;
  uint16_t start;
  std::optional<Key> key;  // else the command
  uint16_t command;
  uint16_t expected;
};

TEST_F(Navigation, StepsWrapBetweenTheLastLessonAndTheFirst) {
  OpenOn(245);
  const StepCase cases[] = {
      {"right key from 245", 245, Key::kRight, 0, 1},
      {"left key from 1", 1, Key::kLeft, 0, 245},
      {"next command from 245", 245, std::nullopt, 109, 1},
      {"previous command from 1", 1, std::nullopt, 110, 245},
      {"right key in the middle", 100, Key::kRight, 0, 101},
      {"previous command in the middle", 100, std::nullopt, 110, 99},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenLesson(app_, Host(), c.start));
    // Moves off the first row, so that the check for row 0 proves the step itself put the view
    // back to the top.
    View().topRow = 3;
    if (c.key)
      PressKey(*c.key);
    else
      EXPECT_TRUE(Command(c.command));
    EXPECT_EQ(app_.currentLesson, c.expected);
    EXPECT_TRUE(app_.flags & kFlagChosenByHand);
    EXPECT_EQ(View().topRow, 0);
    EXPECT_TRUE(ShowsLesson(View(), c.expected));
  }
}

TEST_F(Navigation, TodayReturnsToTodaysLessonAtItsFirstRowAndClearsTheBit) {
  Open();
  const uint16_t today = TodaysLesson();
  ASSERT_EQ(app_.currentLesson, today);
  ASSERT_FALSE(app_.flags & kFlagChosenByHand);
  // The two keys change all that Today has to restore: the lesson, the bit and the top row.
  PressKey(Key::kRight);
  PressKey(Key::kDown);
  ASSERT_EQ(app_.currentLesson, Next(today));
  ASSERT_TRUE(app_.flags & kFlagChosenByHand);

  const int repaints = Host().repaints;
  EXPECT_TRUE(Command(108));
  EXPECT_GT(Host().repaints, repaints) << "shown at once";
  EXPECT_EQ(app_.currentLesson, today);
  EXPECT_FALSE(app_.flags & kFlagChosenByHand);
  EXPECT_EQ(View().topRow, 0);
  EXPECT_TRUE(ShowsLesson(View(), today));

  // Already on today's lesson: it starts again from its first row.
  PressKey(Key::kDown);
  PressKey(Key::kDown);
  ASSERT_EQ(View().topRow, 2);
  Command(108);
  EXPECT_EQ(View().topRow, 0);
  EXPECT_EQ(Host().scrollBar.position, 0);
}

TEST_F(Navigation, ALessonThatCannotBeLoadedChangesNothing) {
  // Today's lesson, not picked by hand: the failed step must not leave the bit set.
  const uint16_t today = TodaysLesson();
  // Just the lesson after today's is missing, so the window opens normally and the first step
  // forward is what fails.
  ResourcesWithout table({Next(today)});
  SetResourceTable(table.Table());
  StoreNumber(u"Flags", kDefaultFlags | 0x00000003u);
  Open();
  PressKey(Key::kDown);
  PressKey(Key::kDown);
  // The pointer is compared later, not the bytes: a failed step must not even exchange the buffer
  // for another one.
  const uint8_t* text = View().text;
  const uint32_t flags = app_.flags;

  // The second pass also shows that the first failure left the reader able to try again.
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "key" : "command");
    if (byKey)
      PressKey(Key::kRight);
    else
      Command(109);
    EXPECT_EQ(app_.currentLesson, today);
    EXPECT_EQ(app_.flags, flags);
    EXPECT_EQ(View().text, text);
    EXPECT_EQ(View().topRow, 2);
  }
  EXPECT_FALSE(OpenLesson(app_, Host(), Next(today)));
  // A failed step is silent; the message box belongs to a start lesson that cannot be shown, as
  // the later tests expect.
  EXPECT_TRUE(Host().questions.empty());

  // The other direction still works.
  PressKey(Key::kLeft);
  EXPECT_EQ(app_.currentLesson, today == 1 ? kLessonCount : today - 1);
  EXPECT_TRUE(app_.flags & kFlagChosenByHand);
}

// The built-in resources with one lesson's text replaced by one whose first
// record is an empty paragraph, which the layout refuses.
class ResourcesWithRefusedLesson {
 public:
  // The lesson's own entry is taken out first and the replacement added after, so its id stands in
  // the table just once.
  explicit ResourcesWithRefusedLesson(uint16_t lesson) : without_({lesson}) {
    const uint8_t emptyParagraph[] = {0x01, 0x00, 0x00};
    packed_ = PackResource(emptyParagraph, sizeof emptyParagraph);
    const ResourceTable* rest = without_.Table();
    entries_.assign(rest->entries, rest->entries + rest->count);
    // The entry points into packed_, which must therefore be filled before this and stay unchanged
    // as long as the table is in use.
    entries_.push_back({kResourceRawData, static_cast<uint16_t>(lesson + kResourceIdOffset), packed_.data(),
                        static_cast<uint32_t>(packed_.size())});
    // Adding an entry can move the vector's storage, so the pointer is taken only after the last
    // one is in.
    table_ = ResourceTable{entries_.data(), entries_.size()};
  }
  const ResourceTable* Table() const { return &table_; }

 private:
  ResourcesWithout without_;
  std::vector<uint8_t> packed_;
  std::vector<ResourceEntry> entries_;
  ResourceTable table_{};
};

TEST_F(Navigation, ALessonTheLayoutRefusesIsNotOpened) {
  const uint16_t today = TodaysLesson();
  ResourcesWithRefusedLesson table(Next(today));
  SetResourceTable(table.Table());
  Open();
  PressKey(Key::kDown);
  const uint8_t* text = View().text;
  // The layout finds out that a text is bad only while working on it, so the row counts would show
  // a result that was partly taken over.
  const uint16_t rows = View().rowCount, lastTop = View().lastTopRow;
  const uint32_t flags = app_.flags;

  EXPECT_FALSE(OpenLesson(app_, Host(), Next(today)));
  EXPECT_EQ(app_.currentLesson, today);
  EXPECT_EQ(app_.flags, flags);
  EXPECT_EQ(View().text, text);
  EXPECT_EQ(View().rowCount, rows);
  EXPECT_EQ(View().lastTopRow, lastTop);
  // The one row scrolled before the attempt is kept; a lesson that had opened would have started
  // at row 0.
  EXPECT_EQ(View().topRow, 1);
  PressKey(Key::kDown);
  EXPECT_EQ(View().topRow, 2);
  EXPECT_TRUE(Host().questions.empty());
}

TEST_F(Navigation, ARefusedStartLessonIsReportedAsMissing) {
  ResourcesWithRefusedLesson table(100);
  SetResourceTable(table.Table());
  // A text that is present but cannot be laid out is reported at the start just like one that is
  // absent, and the view is left without text.
  OpenOn(100);
  ASSERT_EQ(Host().questions.size(), 1u);
  EXPECT_EQ(Host().questions[0].text, u"Resource not found");
  EXPECT_EQ(View().text, nullptr);
}

TEST_F(Navigation, AMissingStartLessonIsReportedAndTheWindowOpensEmpty) {
  ResourcesWithout table({100});
  SetResourceTable(table.Table());
  OpenOn(100);
  ASSERT_EQ(Host().questions.size(), 1u);
  const FakeHost::Question& box = Host().questions[0];
  EXPECT_EQ(box.text, u"Resource not found");
  EXPECT_EQ(box.caption, u"Error");
  EXPECT_EQ(box.buttons, QuestionButtons::kOk);
  EXPECT_EQ(box.icon, QuestionIcon::kWarning);
  // The view itself exists and only its text is null, unlike the window without any view tested
  // further down.
  ASSERT_NE(app_.articleView, nullptr);
  EXPECT_EQ(View().text, nullptr);

  // The empty view takes keys, the bar, taps and paints without moving.
  PressKey(Key::kPageDown);
  PressKey(Key::kEnd);
  ScrollBar(ScrollAction::kLineDown);
  Tap(View().left + 5, View().top + 5);
  OnPaint(app_);
  EXPECT_EQ(View().topRow, 0);

  // The next lesson can still be opened.
  PressKey(Key::kRight);
  // The missing lesson 100 is still the current one, so a step forward goes to 101.
  EXPECT_EQ(app_.currentLesson, 101);
  EXPECT_TRUE(ShowsLesson(View(), 101));
}

}  // namespace

namespace {

using WithoutView = ShellTest;

TEST_F(WithoutView, TheWindowOpensAndTakesEveryMessageQuietly) {
  StoreNumber(u"LastPosition", 5);
  // Has to be set before Open, where the view would be made; without a surface there is none, and
  // articleView stays null.
  hostHasSurface_ = false;
  Open();
  ASSERT_EQ(app_.articleView, nullptr);
  const uint16_t lesson = app_.currentLesson;
  EXPECT_TRUE(Host().questions.empty());
  for (Key key : {Key::kPageDown, Key::kPageUp, Key::kHome, Key::kEnd, Key::kUp, Key::kDown, Key::kLeft, Key::kRight,
                  Key::kEnter, Key::kSpace, Key::kShiftSpace})
    PressKey(key);
  EXPECT_TRUE(Command(108));
  EXPECT_TRUE(Command(109));
  ScrollBar(ScrollAction::kPageDown);
  Tap(100, 100);
  OnPaint(app_);
  OnSize(app_, Host(), 300, 400);
  // Left, Right and command 109 were all sent above, yet without a view no step may change the
  // lesson.
  EXPECT_EQ(app_.currentLesson, lesson);

  EXPECT_EQ(Close(), 0);
  auto position = Stored(u"LastPosition");
  ASSERT_TRUE(position);
  EXPECT_EQ(position->bytes, NumberBytes(5)) << "no view: the stored position stays";
  EXPECT_TRUE(Stored(u"Lesson"));
}

}  // namespace

}  // namespace dovrel
