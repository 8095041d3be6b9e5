// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting with the pointer and copying, on the real lessons: what is
// copied is what the lesson's source says, in its reading order.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "shell/commands.h"
#include "shell/selecting.h"
#include "tests/shell/shell_fixture.h"
#include "textcode/hebrew_unicode.h"
#include "textcode/utf8.h"
#include "view/selection.h"

namespace dovrel {

namespace {

// Presses, drags and copies on one real lesson, then compares the copied text with the lesson's
// source file or with an earlier copy. The pointer helpers call the shell's handlers directly with
// pixel positions worked out from a row number, and Copied runs the copy command and returns the
// newest text the host received. With no selection a copy gives the whole lesson, which the tests
// use as the text a passage must be part of. Marks are sorted on both sides before comparing with
// the source, since their order on a letter may differ.
constexpr uint16_t kLesson = 6;

// The marks on each letter in one order, as a source may type them in any.
std::u32string MarksSorted(std::u32string u) {
  for (size_t i = 0; i < u.size();) {
    size_t end = i;
    while (end < u.size() && IsHebrewMark(u[end])) ++end;
    std::sort(u.begin() + i, u.begin() + end);
    // A run of marks is passed over once sorted; with no mark at i, end equals i and the step is
    // one. For a letter with two marks i goes 0, 1, 3.
    i = end > i ? end : i + 1;
  }
  return u;
}

std::u32string WithoutMarks(const std::u32string& u) {
  std::u32string out;
  for (char32_t c : u)
    if (!IsHebrewMark(c)) out.push_back(c);
  return out;
}

// The paragraphs' texts of the lesson's source, marks sorted.
std::vector<std::u32string> SourceTexts(uint16_t lesson) {
  char name[16];
  std::snprintf(name, sizeof name, "%03u.txt", lesson);
  std::ifstream in(std::string(DOVREL_SOURCE_DIR) + "/resources/lessons/" + name);
  std::vector<std::u32string> texts;
  for (std::string line; std::getline(in, line);) {
    // A line is two fields, each ended by a space, and then the text, which may have spaces of its
    // own. With no space at all, first + 1 wraps round to 0 and the second search fails too, so
    // the line is skipped.
    size_t first = line.find(' '), second = line.find(' ', first + 1);
    if (line.empty() || line[0] == '#' || second == std::string::npos) continue;
    std::u32string text;
    // A line that does not decode marks the test as failed, but reading goes on.
    EXPECT_TRUE(DecodeUtf8(line.substr(second + 1), &text));
    texts.push_back(MarksSorted(text));
  }
  return texts;
}

class Selecting : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The base SetUp has to come first: it makes the host that opening needs.
    OpenOn(kLesson);
  }
  void Press(int x, int y, int clicks = 1, bool extend = false) { OnPress(app_, Host(), x, y, clicks, extend); }
  void Drag(int x, int y) { OnDrag(app_, Host(), x, y); }
  std::u32string Copied() {
    EXPECT_TRUE(Command(kCommandCopy));
    // Copies pile up on the host during a test, so the newest is the one just made.
    return Host().copies.empty() ? U"" : Host().copies.back();
  }
  // The middle of the text area on row `row`.
  int RowY(int row) const { return app_.articleView->top + row * 16 + 8; }
  int MiddleX() const { return app_.articleView->left + app_.articleView->width / 2; }
};

TEST_F(Selecting, ATriplePressCopiesItsParagraphAsTheSourceHasIt) {
  std::vector<std::u32string> source = SourceTexts(kLesson);
  ASSERT_GT(source.size(), 4u);
  // Rows are 16 pixels high and RowY aims at the middle: row 3 is 56 pixels below the top of the
  // text.
  for (int row : {0, 3, 9}) {
    Press(MiddleX(), RowY(row), 3);
    std::u32string paragraph = MarksSorted(Copied());
    EXPECT_NE(std::find(source.begin(), source.end(), paragraph), source.end())
        << "row " << row << ": " << EncodeUtf8(paragraph);
  }
  Command(kCommandHidePoints);
  // Nothing was pressed since, so this copies the paragraph from row 9 again, now with the points
  // hidden.
  std::u32string plain = Copied();
  EXPECT_FALSE(plain.empty());
  EXPECT_EQ(plain, WithoutMarks(plain)) << "Hide Points copies the letters alone";
}

TEST_F(Selecting, ADragSelectsInReadingOrderAndATapOrAnotherLessonClearsIt) {
  // Taken before anything is selected, so this is the whole lesson.
  std::u32string lesson = Copied();
  Press(MiddleX(), RowY(3));
  EXPECT_FALSE(HasSelection(&View())) << "a press alone selects nothing";
  Drag(MiddleX() - 40, RowY(5));
  ASSERT_TRUE(HasSelection(&View()));
  std::u32string passage = Copied();
  EXPECT_GT(passage.size(), 20u);
  EXPECT_NE(lesson.find(passage), std::u32string::npos) << "a part of the lesson's text, in its order";
  EXPECT_NE(passage.find(U'\n'), std::u32string::npos) << "across the heading's end into the paragraph";
  EXPECT_EQ(Host().offered, std::vector<std::u32string>{}) << "offered once the button comes up";
  OnSelectionMade(app_, Host());
  EXPECT_EQ(Host().offered, std::vector<std::u32string>{passage});

  int repaints = Host().repaints;
  // With tap paging on, the tap could turn the page as well; here it should only clear the
  // selection.
  app_.flags &= ~kFlagTapPaging;
  Tap(MiddleX(), RowY(4));
  EXPECT_FALSE(HasSelection(&View()));
  EXPECT_GT(Host().repaints, repaints) << "the selection goes from the screen too";
  EXPECT_EQ(Copied(), lesson) << "without a selection, the whole lesson";

  Press(MiddleX(), RowY(3), 2);
  ASSERT_TRUE(HasSelection(&View()));
  PressKey(Key::kDown);
  EXPECT_TRUE(HasSelection(&View())) << "scrolling keeps it";
  PressKey(Key::kRight);
  EXPECT_FALSE(HasSelection(&View())) << "another lesson";
}

TEST_F(Selecting, AShiftPressExtendsFromTheAnchorOrTheFirstLetterOnScreen) {
  Press(MiddleX(), RowY(0), 1, true);
  std::u32string fromTop = Copied();
  std::u32string lesson;
  Tap(0, 0);
  lesson = Copied();
  // Searching backwards from position 0 can match only there, so this tests that the lesson begins
  // with the copied text.
  EXPECT_EQ(lesson.rfind(fromTop, 0), 0u) << "from the lesson's first letter";
  Press(MiddleX(), RowY(3), 2);
  std::u32string word = Copied();
  Press(MiddleX(), RowY(6), 1, true);
  std::u32string extended = Copied();
  EXPECT_EQ(extended.rfind(word, 0), 0u) << "from the word on, to the press";
  EXPECT_GT(extended.size(), word.size() + 20);
}

TEST_F(Selecting, CopyWithSourceAddsTheTitleAndDaysAndIsStored) {
  EXPECT_FALSE(Host().commands[kCommandCopyWithSource].checked);
  EXPECT_TRUE(Command(kCommandCopyWithSource));
  EXPECT_TRUE(Host().commands[kCommandCopyWithSource].checked);
  Press(MiddleX(), RowY(3), 2);
  std::u32string copied = Copied();
  std::u32string source = U"\n" + SourceTexts(kLesson)[0] + U", " + SourceTexts(kLesson)[1];
  ASSERT_GT(copied.size(), source.size());
  // Sorting marks keeps the length, so the tail can be cut off by the source's length before it is
  // sorted.
  EXPECT_EQ(MarksSorted(copied.substr(copied.size() - source.size())), source) << EncodeUtf8(copied);
  // The option is read from the store after closing, and the reopened window must take it from
  // there; OpenOn itself stores only the lesson and the flags.
  Close();
  EXPECT_EQ(Stored(u"CopyWithSource")->bytes, NumberBytes(1));
  OpenOn(kLesson);
  EXPECT_TRUE(Host().commands[kCommandCopyWithSource].checked);
}

}  // namespace

}  // namespace dovrel
