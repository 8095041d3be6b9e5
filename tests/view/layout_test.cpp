// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/scroll.h"
#include "view/style_font.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

// One laid-out line as a case lists it; x and width are pixels, while offset and count are stored
// bytes, so a letter and its point count as two. ExpectLines adds the paragraph's base to offset
// before comparing.
struct Expected {
  int offset;  // within the paragraph's stored text
  int count;
  int x;
  int width;
};

// One paragraph with the view width it is broken in; lines must hold the whole result, since the
// loop that uses it also compares the number of lines.
struct BreakCase {
  const char* name;
  uint8_t style;
  std::string text;
  int viewWidth;
  std::vector<Expected> lines;
};

class LayoutTest : public ViewTest {
 protected:
  // The first lines, or all of them when `all`.
  void ExpectLines(const char* name, uint16_t base, const std::vector<Expected>& expected, bool all = true) {
    std::vector<ViewLine> lines = Lines();
    if (all) {
      ASSERT_EQ(lines.size(), expected.size()) << name;
    }
    // Has to be an assertion, not an expectation: the loop below indexes lines up to
    // expected.size(). It ends only this helper, so the calling test goes on after a failure.
    ASSERT_GE(lines.size(), expected.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(lines[i].textOffset, base + expected[i].offset) << name << " line " << i;
      EXPECT_EQ(lines[i].count, expected[i].count) << name << " line " << i;
      EXPECT_EQ(lines[i].x, expected[i].x) << name << " line " << i;
      EXPECT_EQ(lines[i].width, expected[i].width) << name << " line " << i;
    }
  }
};

TEST_F(LayoutTest, BreaksAtBlanksAndHyphensAndCutsLongWords) {
  // Letters are 8 wide here, so a view of 80 holds ten. "abc defgh ij" breaks at the blank at byte
  // 9: the first line counts 9 bytes, the blank belongs to no line and the next starts at 10. A
  // hyphen stays on the line it ends, as in "abc-", which counts 4. Centred text includes its
  // stored blank: four characters are 32 wide, giving x = (64 - 32) / 2 = 16.
  const BreakCase cases[] = {
      {"blank", 0x01, "abc defgh ij", 80, {{0, 9, 0, 72}, {10, 2, 0, 16}}},
      {"blanks at a break", 0x01, "abcdefg   hij", 64, {{0, 7, 0, 56}, {10, 3, 0, 24}}},
      {"hyphen stays", 0x01, "abc-defghij", 64, {{0, 4, 0, 32}, {4, 7, 0, 56}}},
      {"cut word", 0x01, "abcdefghijkl", 64, {{0, 8, 0, 64}, {8, 4, 0, 32}}},
      {"first char no break", 0x01, "-abcdefghij", 64, {{0, 8, 0, 64}, {8, 3, 0, 24}}},
      {"leading blanks", 0x01, "  ab", 64, {{2, 2, 0, 16}}},
      {"the last line keeps its stored blank", 0x01, "ab ", 64, {{0, 3, 0, 24}}},
      {"centred, with the stored blank", 0x50, " cba", 64, {{0, 4, 16, 32}}},
      // Stored order: the first line on screen is the end of the stored text.
      {"right to left", 0x30, "ihg fed cba", 32, {{8, 3, 8, 24}, {4, 3, 8, 24}, {0, 3, 8, 24}}},
      {"right to left hyphen", 0x30, "edc-ba", 32, {{3, 3, 8, 24}, {0, 3, 8, 24}}},
      {"points go with their letter", 0x30, "\x16" "b\x16" "a", 8, {{2, 2, 0, 8}, {0, 2, 0, 8}}},
  };
  for (const BreakCase& c : cases) {
    MakeView(c.viewWidth, 100);
    ASSERT_EQ(Load({{c.style, 0, c.text}}), LayoutResult::kDone) << c.name;
    ExpectLines(c.name, Offset(0), c.lines);
    DropView();
  }
}

TEST_F(LayoutTest, PlacesByAlignmentAndIndent) {
  // Text "ab" is 16 wide in a view 80 wide at left 3, indent 5.
  const std::pair<uint8_t, int> cases[] = {{0x01, 3 + 5}, {0x21, 3 + 80 - 5 - 16}, {0x41, 3 + 5 + (80 - 5 - 16) / 2},
                                           {0x61, 3 + 5}};
  for (auto [style, x] : cases) {
    MakeView(80, 100, 10, TestSurfaceMetrics(), 3, 0);
    ASSERT_EQ(Load({{style, 5, "ab"}}), LayoutResult::kDone);
    ASSERT_EQ(view->lines.size(), 1u);
    EXPECT_EQ(view->lines[0].x, x) << std::hex << int(style);
    DropView();
  }
}

TEST_F(LayoutTest, IndentReachingTheViewWidthCountsAsZero) {
  MakeView(40, 100);
  // 40 equals the view's width and would leave no room at all, so the line starts at 0 as if there
  // were no indent.
  ASSERT_EQ(Load({{0x01, 40, "ab"}}), LayoutResult::kDone);
  EXPECT_EQ(view->lines[0].x, 0);
}

TEST_F(LayoutTest, FirstWordColumnIndentsEveryLine) {
  TestSurfaceMetrics wide;
  wide.maxCharWidth = 12;  // level 2: column 3 * 12 / 2 = 18, lines 5 + 18 in
  MakeView(80, 200, 10, wide);
  // The second byte holds two values: the top two bits are the column's level and the lower six
  // the indent, so 0x85 is level 2 with indent 5 and 0x87 level 2 with indent 7. A leading blank,
  // as in " lm", makes a paragraph continue the column instead of opening one.
  ASSERT_EQ(Load({{0x01, 0x85, "ab cdefg hijk"}, {0x01, 0x87, " lm"}, {0x31, 0x85, "kjih gfedc ba"}}), LayoutResult::kDone);
  // The first line's offset points at "ab", yet its count of 5 covers only "cdefg", so offset +
  // count is not the end of its text. The third line starts at 17: 13 bytes of text, the closing
  // zero, two header bytes and the skipped blank.
  ExpectLines("column", Offset(0), {{0, 5, 23, 40},     // "ab" in the column, "cdefg" after it
                                    {9, 4, 23, 32},     // "hijk" keeps the column's indent
                                    {17, 2, 25, 16}},   // continuation: 23 + (7 - 5), no column
              false);
  // Fetched again because the call above compared only the first three lines; the last two belong
  // to the right to left paragraph.
  std::vector<ViewLine> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].columnWidth, 18);
  EXPECT_EQ(lines[1].columnWidth, 0);
  EXPECT_EQ(lines[2].columnWidth, 0);
  // Right to left: "ab" is the last stored word; its first line is "cdefg".
  EXPECT_EQ(lines[3].textOffset, Offset(2) + 5);
  EXPECT_EQ(lines[3].count, 5);
  EXPECT_EQ(lines[3].columnWidth, 18);
  EXPECT_EQ(lines[3].x, 80 - 23 - 40);
  EXPECT_EQ(lines[4].textOffset, Offset(2));
  EXPECT_EQ(lines[4].x, 80 - 23 - 32);
}

// A separator's style and second byte, which here sets the rule's width instead of an indent, with
// the place and width expected in a view 200 wide.
struct SeparatorCase {
  uint8_t style;
  uint8_t second;
  int x;
  int width;
};

TEST_F(LayoutTest, SeparatorWidthsPlacesAndHeight) {
  // Up to 160 the byte is the width in pixels. Above that each step adds 4 pixels in this view:
  // 161 gives 4, 210 gives (210 - 160) * 4 = 200, and 255 is held at the view's width. Alignment
  // then works as for text: the 4 wide rule is centred at (200 - 4) / 2 = 98.
  const SeparatorCase cases[] = {{0x07, 40, 0, 40},    {0x27, 40, 160, 40},  {0x47, 40, 80, 40}, {0x67, 40, 0, 40},
                                 {0x07, 161, 0, 4},    {0x07, 210, 0, 200},  {0x07, 255, 0, 200},
                                 {0x47, 161, 98, 4}, {0x07, 160, 0, 160}};
  for (const SeparatorCase& c : cases) {
    MakeView(200, 100);
    ASSERT_EQ(Load({{c.style, c.second, "x"}}), LayoutResult::kDone);
    ASSERT_EQ(view->lines.size(), 1u);
    EXPECT_EQ(view->lines[0].x, c.x) << std::hex << int(c.style) << std::dec << " " << int(c.second);
    EXPECT_EQ(view->lines[0].width, c.width) << int(c.second);
    EXPECT_EQ(view->lines[0].count, 0);
    EXPECT_EQ(view->lines[0].height, 10);  // the style 1 font: no paragraph before
    EXPECT_EQ(view->rowCount, 1);
    DropView();
  }
}

TEST_F(LayoutTest, SeparatorTakesThePreviousParagraphsHeightAndZeroMakesNoRow) {
  MakeView(200, 100);
  // The separator of width 0 leaves no line, so lines[1] is the third paragraph. It still takes
  // the 12 of "ab", the last paragraph with text, and the line after it goes back to its own
  // font's 10.
  ASSERT_EQ(Load({{0x04, 0, "ab"}, {0x07, 0, "x"}, {0x87, 50, "x"}, {0x01, 0, "cd"}}), LayoutResult::kDone);
  std::vector<ViewLine> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].height, 12);
  EXPECT_EQ(lines[1].textOffset, Offset(2));
  EXPECT_EQ(lines[1].style, 0x87);
  EXPECT_EQ(lines[2].textOffset, Offset(3));
  EXPECT_EQ(lines[2].height, 10);
  EXPECT_EQ(view->rowCount, 4);  // three lines and the separator's gap
}

TEST_F(LayoutTest, GapBitStaysOnAParagraphsLastLineButNeverTheLessons) {
  MakeView(32, 100);
  // "abc def" wraps into two lines and only the second keeps 0x80, so a gap never splits a
  // paragraph. "ghi" ends the lesson and loses the bit: three lines and one gap make 4 rows.
  ASSERT_EQ(Load({{0x81, 0, "abc def"}, {0x81, 0, "ghi"}}), LayoutResult::kDone);
  std::vector<ViewLine> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].style, 0x01);
  EXPECT_EQ(lines[1].style, 0x81);
  EXPECT_EQ(lines[2].style, 0x01);
  EXPECT_EQ(view->rowCount, 4);
}

// A paragraph of the gap bit alone leaves lines of style 0: they stay in the
// table, counted and in SetTopRowForOffset's reach like any other.
TEST_F(LayoutTest, GapBitAloneLeavesLinesLikeAnyOther) {
  MakeView(32, 20);
  ASSERT_EQ(Load({{0x80, 0, "abc def"}, {0x01, 0, "ghi"}, {0x80, 0, "jkl"}}), LayoutResult::kDone);
  std::vector<ViewLine> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].style, 0);
  EXPECT_EQ(lines[1].style, 0x80);
  EXPECT_EQ(lines[3].style, 0);  // the lesson's last line loses its gap
  EXPECT_EQ(view->rowCount, 5);
  // "jkl" is on row 4, after two lines, a gap and "ghi". The view shows two rows of 10, so the
  // text cannot be scrolled that far and the top row stops at the last allowed one.
  EXPECT_TRUE(SetTopRowForOffset(view, static_cast<uint16_t>(Offset(2))));
  EXPECT_EQ(view->topRow, view->lastTopRow);
  EXPECT_GT(view->lastTopRow, 0);
}

// A refused text is released (the sanitizers see a leak otherwise) and the
// text shown stays, laid out again: its lines, rows and last top row.
TEST_F(LayoutTest, RefusesEmptyLessonsAndKeepsTheOldLines) {
  MakeView(100, 20);
  ASSERT_EQ(Load({{0x01, 0, "ab"}, {0x01, 0, "cd"}, {0x01, 0, "ef"}}), LayoutResult::kDone);
  ASSERT_EQ(view->lastTopRow, 1);
  // Set to something other than 0 so that the checks below can tell that even a refused load
  // clears the highlight.
  view->highlightStart = 3;
  view->highlightEnd = 4;
  // Kept as a pointer, so the checks below ask for the same buffer and not merely for equal bytes.
  const uint8_t* old = view->text;
  EXPECT_EQ(LoadViewText(view, OwnedText(std::vector<uint8_t>{0, 0, 0, 0})), LayoutResult::kRefused);
  // One paragraph without text is enough for a refusal, although the one after it holds an "a".
  EXPECT_EQ(LoadViewText(view, OwnedText(std::vector<uint8_t>{0x01, 0, 0, 0x01, 0, 'a', 0, 0})),
            LayoutResult::kRefused);
  EXPECT_EQ(view->text, old);
  EXPECT_EQ(view->lines.size(), 3u);
  EXPECT_EQ(view->rowCount, 3);
  EXPECT_EQ(view->lastTopRow, 1);
  EXPECT_EQ(view->highlightStart, 0);
  EXPECT_EQ(view->highlightEnd, 0);
  EXPECT_EQ(LoadViewText(nullptr, OwnedText(std::vector<uint8_t>{0, 0})), LayoutResult::kNoView);
  EXPECT_EQ(LayOutViewAgain(view), LayoutResult::kDone);
  EXPECT_EQ(view->text, old);
  // Unlike a refused text, an absent one does replace what was shown: the view ends with no text
  // and no rows, and laying it out again has nothing to work on.
  EXPECT_EQ(LoadViewText(view, LessonText()), LayoutResult::kNoText);
  EXPECT_EQ(view->text, nullptr);
  EXPECT_EQ(view->rowCount, 0);
  EXPECT_EQ(LayOutViewAgain(view), LayoutResult::kNoText);
}

TEST_F(LayoutTest, ASingleSeparatorIsOneRuleRow) {
  MakeView(100, 100);
  ASSERT_EQ(Load({{0x07, 20, ""}}), LayoutResult::kDone);
  EXPECT_EQ(view->lines.size(), 1u);
  EXPECT_EQ(view->rowCount, 1);
}

TEST_F(LayoutTest, NotOneCharacterFitsStillTakesOneALine) {
  MakeView(5, 100);
  // A character is 8 wide and the view 5, so each line takes one anyway; without that the break
  // would never advance. The blank gets no line, and a point stays with its letter, which makes
  // those counts 2.
  ASSERT_EQ(Load({{0x01, 0, "ab c"}, {0x31, 0, "\x16" "b\x16" "a"}}), LayoutResult::kDone);
  std::vector<ViewLine> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].count, 1) << i;
  EXPECT_EQ(lines[3].count, 2);  // "a" with its point
  EXPECT_EQ(lines[4].count, 2);
  for (const ViewLine& line : lines) {
    EXPECT_EQ(line.width, 8);
    // Right alignment alone would give 5 - 8 = -3 for the last two lines; x is held at the view's
    // left edge.
    EXPECT_EQ(line.x, 0);  // wider than the view: from its left edge
  }
}

TEST_F(LayoutTest, LineTableGrowsPastItsFirstRoom) {
  std::vector<Record> many(300, Record{0x01, 0, "ab"});
  MakeView(100, 100);  // room for 100
  ASSERT_EQ(Load(many), LayoutResult::kDone);
  EXPECT_EQ(view->lines.size(), 300u);
  EXPECT_EQ(view->rowCount, 300);
  // The last entry's offset shows that lines added after the table grew point into the text
  // correctly, which the count alone would not.
  EXPECT_EQ(view->lines[299].textOffset, Offset(299));
}

TEST_F(LayoutTest, RightToLeftTextIsMeasuredFromTheWidthTableOnly) {
  MakeView(40, 100);
  ASSERT_EQ(Load({{0x30, 0, "ihg fed cba kjih gfedc"}, {0x32, 0x40, "ab cd ef"}}), LayoutResult::kDone);
  // Cleared after loading, so the count below covers only the new layout that the size change
  // brings about.
  ClearTestSurfaceRecords(surface);
  ASSERT_EQ(SetViewSize(view, 32, 100), LayoutResult::kDone);
  // Guards the check after it: without lines that were really broken again, zero measuring calls
  // would prove nothing.
  EXPECT_GT(view->lines.size(), 4u);
  EXPECT_EQ(TestSurfaceMeasureCalls(surface), 0);
}

}  // namespace

namespace {

// Uses no fixture, so the test makes and destroys the surface itself. The rect is given by its
// edges, and the view keeps a size: 102 - 2 = 100 wide and 53 - 3 = 50 high.
TEST(ViewCreation, TakesItsRectAndLaysOutWithoutARoomHint) {
  Surface* surface = CreateTestSurface();
  PixelRect rect{2, 3, 102, 53};
  FontDescription font{};
  ArticleViewOwner view = CreateArticleView(surface, &rect, font, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->left, 2);
  EXPECT_EQ(view->width, 100);
  EXPECT_EQ(view->height, 50);
  EXPECT_EQ(LoadViewText(view.get(), OwnedText({{0x01, 0, "ab"}})), LayoutResult::kDone);
  EXPECT_EQ(view->lines.size(), 1u);
  // The view goes before the surface it was created on; the owner would otherwise release it at
  // the end of the test, after the surface was gone.
  view.reset();
  DestroyTestSurface(surface);
}

}  // namespace

}  // namespace dovrel
