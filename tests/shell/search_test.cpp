// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "search/find_in_text.h"
#include "search/matcher.h"
#include "search/search_again.h"
#include "search/search_dialog.h"
#include "search/search_field.h"
#include "shell/commands.h"
#include "store/packed_text.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/test_surface.h"

namespace dovrel {

namespace {

// Checks searching from the packed lesson bytes up to what the window shows. The helpers work out
// independently which lessons hold a pattern and where its hits lie; the tests then put a pattern
// into the app state, or type it through a fake dialog, run the command and compare the current
// lesson, the highlight and the questions asked. Text is stored reversed, so a hit is anchored at
// its last byte and reading goes from high offsets to low ones. Patterns are bytes in the stored
// order, not in the order they are typed.
std::vector<uint8_t> LessonBytes(uint16_t lesson) {
  int error = 0;
  std::vector<uint8_t> text = LoadPackedText(lesson, &error);
  std::vector<uint8_t> bytes;
  // Single zero bytes end a record's text and are kept; three in a row end the lesson. Looking two
  // bytes ahead is why the loop stops at size minus two.
  for (size_t i = 0; i + 2 < text.size() && (text[i] || text[i + 1] || text[i + 2]); ++i) bytes.push_back(text[i]);
  // The closing zeros are put back, since walking the records stops only on a zero where the next
  // record would begin.
  bytes.insert(bytes.end(), 3, 0);
  return bytes;
}

// The lessons in which FindInLessonText finds the pattern.
std::vector<uint16_t> LessonsWith(const std::string& pattern) {
  std::vector<uint16_t> found;
  for (uint16_t n = 1; n <= kLessonCount; ++n) {
    std::vector<uint8_t> text = LessonBytes(n);
    if (FindInLessonText(text.data(), reinterpret_cast<const uint8_t*>(pattern.c_str()), 0))
      found.push_back(n);
  }
  return found;
}

// The start of the first heading in reading order (the end of its stored
// text), which names the lesson.
std::string PatternOnlyIn(uint16_t lesson) {
  // A record has two bytes before its zero-ended text, so the first heading starts at offset 2.
  std::vector<uint8_t> text = LessonBytes(lesson);
  std::string heading(reinterpret_cast<const char*>(&text[2]));
  // At most the last 20 bytes are taken: a heading of 27 bytes is cut from offset 7, one of 12 is
  // used whole.
  return heading.substr(heading.size() > 20 ? heading.size() - 20 : 0);
}

class Search : public ShellTest {
 protected:
  void SetPattern(const std::string& pattern) {
    // Clearing the whole array first ends the new pattern with a zero and leaves no tail of a
    // longer one. The pattern must be shorter than the array, as the copy does not check.
    std::memset(app_.searchString, 0, sizeof app_.searchString);
    std::memcpy(app_.searchString, pattern.data(), pattern.size());
  }
  // highlightEnd is one past the hit, so the anchor, its last stored byte, is one less.
  int HitAnchor() { return View().highlightEnd - 1; }
};

TEST_F(Search, AnEmptySearchStringDoesNothing) {
  OpenOn(10);
  int repaints = Host().repaints;
  EXPECT_TRUE(Command(kCommandSearchAgain));
  PressKey(Key::kEnter);
  EXPECT_EQ(Host().repaints, repaints);
  EXPECT_TRUE(Host().questions.empty());
  EXPECT_EQ(app_.currentLesson, 10);
}

TEST_F(Search, PassesOnToTheLessonThatHasTheHit) {
  // In both cases the hit lies in a lesson with a lower number than the one on screen, so a search
  // that gave up after the last lesson would miss it.
  struct Case {
    uint16_t from, only;
  } cases[] = {{10, 3}, {245, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    std::string pattern = PatternOnlyIn(c.only);
    // Makes sure of the premise: were the pattern in a second lesson too, stopping there would be
    // just as right.
    ASSERT_EQ(LessonsWith(pattern), std::vector<uint16_t>{c.only});
    ForgetSettings();
    OpenOn(c.from);
    // OpenOn starts with this flag set; it is cleared here so that the check below shows the
    // search itself setting it.
    app_.flags &= ~kFlagChosenByHand;
    SetPattern(pattern);
    EXPECT_TRUE(Command(kCommandSearchAgain));
    EXPECT_EQ(app_.currentLesson, c.only);
    EXPECT_TRUE(app_.flags & kFlagChosenByHand);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(View().text + View().highlightStart),
                          View().highlightEnd - View().highlightStart),
              pattern);
    EXPECT_TRUE(Host().questions.empty());
  }
}

TEST_F(Search, FindsAHitAboveTheTopLineLast) {
  uint16_t lesson = LongestLesson();
  std::string pattern = PatternOnlyIn(lesson);  // near the top
  OpenOn(lesson);
  PressKey(Key::kEnd);
  // Without a scrolled view the hit would not lie above the top line and the test would prove
  // nothing.
  ASSERT_GT(View().topRow, 0);
  SetPattern(pattern);
  ASSERT_EQ(LessonsWith(pattern), std::vector<uint16_t>{lesson});
  EXPECT_TRUE(Command(kCommandSearchAgain));
  EXPECT_EQ(app_.currentLesson, lesson);
  EXPECT_EQ(View().topRow, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(View().text + View().highlightStart), pattern.size()), pattern);
}

TEST_F(Search, NotFoundSaysSoAndChangesNothing) {
  OpenOn(20);
  PressKey(Key::kDown);
  SetPattern("xxxxzzzz");
  // The row is noted after the key press, so the check compares against wherever the view stood
  // when the search began.
  uint16_t top = View().topRow;
  EXPECT_TRUE(Command(kCommandSearchAgain));
  ASSERT_EQ(Host().questions.size(), 1u);
  EXPECT_EQ(Host().questions[0].text, u"Not Found!");
  EXPECT_EQ(Host().questions[0].caption, u"Dovrel - 5769 (heb ZOVU)");
  EXPECT_EQ(Host().questions[0].buttons, QuestionButtons::kOk);
  EXPECT_EQ(Host().questions[0].icon, QuestionIcon::kNone);
  EXPECT_EQ(app_.currentLesson, 20);
  EXPECT_EQ(View().topRow, top);
  EXPECT_EQ(View().highlightEnd, 0);
}

// A hit is painted once, boxed and with its band, and shown once: in the
// lesson on screen and in the next one that has it.
TEST_F(Search, AHitIsOnePaintOfTheView) {
  const uint16_t other = 3;
  struct Case {
    const char* name;
    std::string pattern;
    uint16_t lesson;
  } cases[] = {{"on screen", "a", 10}, {"another lesson", PatternOnlyIn(other), other}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetSettings();
    OpenOn(10);
    SetPattern(c.pattern);
    Surface* surface = Host().TextSurface();
    // Opening paints the view as well; those records are dropped so that only the search's own
    // painting is counted.
    ClearTestSurfaceRecords(surface);
    int repaints = Host().repaints;
    EXPECT_TRUE(Command(kCommandSearchAgain));
    ASSERT_EQ(app_.currentLesson, c.lesson);
    EXPECT_EQ(Host().repaints, repaints + 1) << "shown once";
    const PixelRect& area = View().area;
    int erases = 0;
    size_t lastErase = 0;
    const std::vector<TestDrawRecord>& drawn = TestSurfaceRecords(surface);
    for (size_t i = 0; i < drawn.size(); ++i) {
      const PixelRect& r = drawn[i].rect;
      // A fill of exactly the view's area marks the start of a full paint, so counting such fills
      // counts the paints.
      if (drawn[i].kind == kDrawFill && r.left == area.left && r.top == area.top && r.right == area.right &&
          r.bottom == area.bottom)
        ++erases, lastErase = i;
    }
    EXPECT_EQ(erases, 1) << "painted once";
    // Looks only from the last full fill on, because anything drawn before it would have been
    // painted over.
    EXPECT_TRUE(std::any_of(drawn.begin() + lastErase, drawn.end(),
                            [](const TestDrawRecord& d) { return d.kind == kDrawRectangle; }))
        << "the box and the band on that paint";
  }
}

// Every hit of a letter in reading order: records in turn, each from its
// last stored byte down (right-to-left text is stored reversed).
std::vector<int> HitsInSearchOrder(const std::vector<uint8_t>& text, uint8_t letter) {
  std::vector<int> hits;
  // Each turn takes one record: two leading bytes, the text, its zero. A zero in place of the
  // first leading byte ends the lesson.
  for (size_t record = 0; text[record];) {
    size_t begin = record + 2, end = begin + std::strlen(reinterpret_cast<const char*>(&text[begin]));
    // The test comes before the decrement, so with begin 10 and end 13 the bytes 12, 11 and 10 are
    // visited and the unsigned index never goes below begin.
    for (size_t i = end; i-- > begin;)
      if (FoldValue(text[i]) == FoldValue(letter)) hits.push_back(static_cast<int>(i));
    record = end + 1;
  }
  return hits;
}

// Steps over hits on one line, down the lesson and on its last screen, then
// goes on to the next lesson that has the letter.
TEST_F(Search, SuccessiveRunsStepFromHitToHit) {
  uint16_t lesson = LongestLesson();
  std::vector<uint8_t> text = LessonBytes(lesson);
  const uint8_t letter = 'r';  // samekh
  std::vector<int> expected = HitsInSearchOrder(text, letter);
  // Enough hits are needed for the steps to cross lines and screens.
  ASSERT_GT(expected.size(), 10u);
  OpenOn(lesson);
  SetPattern(std::string(1, static_cast<char>(letter)));
  std::vector<int> seen;
  bool lastScreen = false;
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(Command(kCommandSearchAgain));
    ASSERT_EQ(app_.currentLesson, lesson);
    seen.push_back(HitAnchor());
    // Remembers whether any hit was shown with the view at its lowest position, where later hits
    // can no longer scroll it; stepping must still go on there.
    lastScreen |= View().topRow == View().lastTopRow;
  }
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(lastScreen);
  // All hits are used up by now, so one more run has to leave the lesson instead of starting over
  // in it.
  Command(kCommandSearchAgain);
  EXPECT_NE(app_.currentLesson, lesson);
}

// A dialog field that types at its caret as a keyboard does.
class KeyTypingDialog final : public SearchDialogHost {
 public:
  void SetFieldFont(const FontDescription&, int limit) override { this->limit = limit; }
  void SetFieldText(std::u16string_view t) override { text = t, caret = text.size(); }
  std::u16string FieldText() override { return text; }
  void TypeAtCaret(char16_t unit) override {
    // The limit holds for typed units only; a text set by SetFieldText goes in whole.
    if (text.size() < static_cast<size_t>(limit)) text.insert(caret++, 1, unit);
  }
  void EraseBeforeCaret() override {
    if (caret > 0) text.erase(--caret, 1);
  }
  void ShowResults(const CycleHits& r) override { shownHits = r.hits.size(); }
  void SelectAllText() override { ++selections; }
  void SayNotFound() override { messages.emplace_back(kNotFoundText); }
  void End() override { ++ends; }

  std::u16string text;
  size_t caret = 0;
  int limit = 0;
  int selections = 0;
  int ends = 0;
  size_t shownHits = 0;
  std::vector<std::u16string> messages;
};

TEST_F(Search, TheDialogSearchesForWhatItsKeysTyped) {
  ASSERT_FALSE(LessonsWith("nfmz").empty());  // shalom, stored reversed
  OpenOn(10);
  KeyTypingDialog dialog;
  Host().runSearchDialog = [&](SearchDialog& model) {
    OpenSearchDialog(model, dialog);
    // Five keys are typed and the last is taken back, which leaves the four letters expected in
    // the field.
    for (int key : {26, 13, 6, 15, 1}) TypeKeyboardKey(model, dialog, key);
    EraseKeyboardKey(dialog);  // the alef
    SearchDialogOk(model, dialog);
  };
  EXPECT_TRUE(Command(kCommandSearch));
  EXPECT_EQ(Host().searchDialogs, 1);
  EXPECT_EQ(dialog.limit, 33);
  EXPECT_EQ(dialog.text, u"\u05E9\u05DC\u05D5\u05DD");
  // The field holds the word in reading order and the search string holds it reversed, so the
  // field's last letter comes first here.
  EXPECT_STREQ(reinterpret_cast<const char*>(app_.searchString), "nfmz");
  EXPECT_EQ(dialog.ends, 1);
  EXPECT_TRUE(dialog.messages.empty());
  // The highlight may span bytes that fold to zero, and these are skipped. The others are moved
  // from base 224 to base 97 to compare with the pattern: 237 becomes 110, which is 'n'.
  std::string folded;
  for (int i = View().highlightStart; i < View().highlightEnd; ++i)
    if (FoldValue(View().text[i])) folded.push_back(static_cast<char>(FoldValue(View().text[i]) - 224 + 97));
  EXPECT_EQ(folded, "nfmz");
}

TEST_F(Search, TheDialogStaysOpenWithTheWordSelectedWhenNothingIsFound) {
  OpenOn(10);
  KeyTypingDialog dialog;
  Host().runSearchDialog = [&](SearchDialog& model) {
    OpenSearchDialog(model, dialog);
    dialog.SetFieldText(u"xxxxx");
    SearchDialogOk(model, dialog);
  };
  Command(kCommandSearch);
  EXPECT_EQ(dialog.ends, 0);
  EXPECT_EQ(dialog.selections, 1);
  EXPECT_EQ(dialog.messages, std::vector<std::u16string>{u"Not Found!"});
  EXPECT_TRUE(Host().questions.empty());  // the message stood over the dialog
  // The word is kept as the search string even though it was not found.
  EXPECT_STREQ(reinterpret_cast<const char*>(app_.searchString), "xxxxx");
}

TEST_F(Search, OkOnTheUnchangedFieldKeepsTheSearchStringWithReverseOnOrOff) {
  // The literal is split because b is a hexadecimal digit: written in one piece, the escape would
  // swallow it and no longer mean the byte 0x16.
  const std::string stored = "\x16" "b(a) 24";
  for (int32_t fontBase : {97, 224, 1488})
    for (bool reverse : {false, true}) {
      SCOPED_TRACE(testing::Message() << fontBase << " " << reverse);
      ForgetSettings();
      OpenOn(10);
      // Font base and flags are set after OpenOn, which loads the app state anew and would undo
      // them. The dialog opens later and so converts the string to field text and back under these
      // values.
      app_.font.fontBase = fontBase;
      app_.flags = reverse ? app_.flags | kFlagReverse : app_.flags & ~kFlagReverse;
      SetPattern(stored);
      KeyTypingDialog dialog;
      Host().runSearchDialog = [&](SearchDialog& model) {
        OpenSearchDialog(model, dialog);
        SearchDialogOk(model, dialog);
      };
      Command(kCommandSearch);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(app_.searchString)), stored);
    }
}

TEST_F(Search, OkOnAnEmptyFieldClosesWithoutSearching) {
  OpenOn(10);
  KeyTypingDialog dialog;
  Host().runSearchDialog = [&](SearchDialog& model) {
    OpenSearchDialog(model, dialog);
    SearchDialogOk(model, dialog);
  };
  Command(kCommandSearch);
  // An empty field ends the dialog, unlike a word that is not found, which keeps it open.
  EXPECT_EQ(dialog.ends, 1);
  EXPECT_TRUE(dialog.messages.empty());
  EXPECT_EQ(app_.searchString[0], 0);
}

}  // namespace

}  // namespace dovrel
