// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface_backend.h"
#include "view/draw_run.h"
#include "view/paint.h"
#include "view/scroll.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

// Tests set the view's state, call Paint and then read the surface's records in drawing order.
// Many checks index those records directly, so a change in the order of drawing shows up here as
// well as a change of place.
class PaintTest : public ViewTest {
 protected:
  std::vector<TestDrawRecord> Texts() const { return Drawn(kDrawText); }

  // Highlight boxes: yellow fills a pixel above and below a 10-pixel row.
  std::vector<TestDrawRecord> Boxes() const {
    std::vector<TestDrawRecord> boxes;
    for (const TestDrawRecord& r : Drawn(kDrawFill))
      if (r.colour == kYellowColour && r.rect.bottom - r.rect.top == 12) boxes.push_back(r);
    return boxes;
  }

  // Clears first, so the records read afterwards belong to this one paint and tests may call it
  // repeatedly. A failed assertion ends only this helper and not the test that called it.
  void Paint() {
    ClearTestSurfaceRecords(surface);
    ASSERT_EQ(PaintArticleView(view, true), Painted::kDrawn);
  }
};

TEST_F(PaintTest, PaintsOnlyWholeLinesAndCountsTheirRows) {
  // Three rows of 10 fit in 35; the 5 pixels left over would cut "gh", so it is not drawn. The
  // erase still reaches down to 35, which clears that strip too.
  MakeView(100, 35);
  ASSERT_EQ(Load({{0x01, 0, "ab"}, {0x01, 0, "cd"}, {0x01, 0, "ef"}, {0x01, 0, "gh"}}), LayoutResult::kDone);
  Paint();
  ASSERT_FALSE(Drawn().empty());
  EXPECT_EQ(Drawn()[0].kind, kDrawFill);
  EXPECT_EQ(Drawn()[0].colour, kWhiteColour);
  EXPECT_EQ(Drawn()[0].rect.bottom, 35);
  std::vector<TestDrawRecord> texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].units, u"ab");
  EXPECT_EQ(texts[2].units, u"ef");
  EXPECT_EQ(texts[2].rect.top, 20);
  EXPECT_EQ(texts[2].rect.bottom, 30);
  EXPECT_EQ(texts[2].rect.right, 16);
  EXPECT_TRUE(texts[2].centred);
  EXPECT_EQ(view->paintedRows, 3);
  EXPECT_EQ(PaintArticleView(nullptr, true), Painted::kNothing);
}

TEST_F(PaintTest, TopLineBeyondTheRowsIsPulledBack) {
  MakeView(100, 35);
  ASSERT_EQ(Load({{0x01, 0, "ab"}, {0x01, 0, "cd"}, {0x01, 0, "ef"}, {0x01, 0, "gh"}, {0x01, 0, "ij"}}), LayoutResult::kDone);
  // Five rows with three on a page allow 5 - 3 = 2 as the last top row. Painting corrects the
  // view's own topRow, so later scrolling starts from the corrected value.
  view->topRow = 9;
  Paint();
  EXPECT_EQ(view->topRow, 2);
  ASSERT_FALSE(Texts().empty());
  EXPECT_EQ(Texts()[0].units, u"ef");
}

TEST_F(PaintTest, TopLineOnAGapRowLeavesAnEmptyRow) {
  MakeView(100, 35);
  ASSERT_EQ(Load({{0x81, 0, "ab"}, {0x01, 0, "cd"}, {0x01, 0, "ef"}, {0x01, 0, "gh"}}), LayoutResult::kDone);
  // The rows are "ab", its gap, "cd", "ef" and "gh", so row 1 is the gap. It takes up 10 pixels at
  // the top, which puts "cd" at 10, but it is not counted in paintedRows here.
  view->topRow = 1;
  Paint();
  std::vector<TestDrawRecord> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].units, u"cd");
  EXPECT_EQ(texts[0].rect.top, 10);
  EXPECT_EQ(view->paintedRows, 2);
}

TEST_F(PaintTest, SeparatorIsAOnePixelRuleAtMidRow) {
  MakeView(100, 35);
  ASSERT_EQ(Load({{0x01, 0, "ab"}, {0x27, 50, "x"}}), LayoutResult::kDone);
  Paint();
  std::vector<TestDrawRecord> rules = Drawn(kDrawRectangle);
  ASSERT_EQ(rules.size(), 1u);
  // Right aligned, the rule of 50 starts at 100 - 50. Its row runs from 10 to 20, so the middle is
  // at 15 and the rule one pixel high.
  EXPECT_EQ(rules[0].rect.left, 50);
  EXPECT_EQ(rules[0].rect.right, 100);
  EXPECT_EQ(rules[0].rect.top, 15);
  EXPECT_EQ(rules[0].rect.bottom, 16);
  EXPECT_EQ(rules[0].colour, kBlackColour);
  EXPECT_EQ(rules[0].interior, kBlackColour);
}

TEST_F(PaintTest, EachStyleDrawsInItsColourAndFont) {
  MakeView(100, 100);
  // 0x0E has the bits of both 0x02 and 0x0C: it takes its navy from the first, which wins over the
  // blue, and its weight of 700 from the second.
  ASSERT_EQ(Load({{0x01, 0, "ab"}, {0x02, 0, "cd"}, {0x0C, 0, "ef"}, {0x0E, 0, "gh"}}), LayoutResult::kDone);
  Paint();
  std::vector<TestDrawRecord> texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].colour, kBlackColour);
  EXPECT_EQ(texts[1].colour, kNavyColour);
  EXPECT_EQ(texts[2].colour, kBlueColour);
  EXPECT_EQ(texts[2].fontWeight, 700);
  EXPECT_EQ(texts[3].colour, kNavyColour);
  EXPECT_EQ(texts[3].fontWeight, 700);
  EXPECT_LT(texts[1].fontHeight, texts[0].fontHeight);
}

// One glyph as it is expected to be drawn, with the left and right edges of its cell in pixels.
struct Unit {
  char16_t unit;
  int left;
  int right;
};

TEST_F(PaintTest, PointedRunPutsEachGlyphInItsLettersCell) {
  MakeView(100, 100);
  // Stored order; on screen from the right: qamats with final kaf, lamed with
  // holam, gimel, holam, bet with qamats.
  ASSERT_EQ(Load({{0x30, 0, "\x16" "b\x1f" "c\x5a\x10"}}), LayoutResult::kDone);
  Paint();
  // Six stored bytes make eight glyphs, because 0x10 and 0x5a each stand for a letter with its
  // point. The four letters fill cells of 8 leftwards from the edge at 100 down to 68. A qamats
  // shares its letter's whole cell, while a holam gets a narrow one of 3: the lamed's runs from 82
  // to 85, across the cell's left edge at 84.
  const Unit expected[] = {{0x05B8, 92, 100}, {0x05DA, 92, 100}, {0x05DC, 84, 92}, {0x05B9, 82, 85},
                           {0x05D2, 76, 84},  {0x05B9, 76, 79},  {0x05D1, 68, 76}, {0x05B8, 68, 76}};
  std::vector<TestDrawRecord> texts = Texts();
  ASSERT_EQ(texts.size(), std::size(expected));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].units, std::u16string(1, expected[i].unit)) << i;
    EXPECT_EQ(texts[i].rect.left, expected[i].left) << i;
    EXPECT_EQ(texts[i].rect.right, expected[i].right) << i;
  }
}

TEST_F(PaintTest, FontBaseDecidesBetweenGlyphsAndStrings) {
  const std::string stored = "\x16" "bc";
  struct Case {
    int fontBase;
    bool reverse;
    std::vector<std::u16string> units;
  };
  // The base is the code that "a" maps to. With 224, "b" becomes 225 (0xE1); the text is drawn as
  // one string without the point, and the reverse setting turns its order around. With 1488, "b"
  // becomes 0x05D1; every glyph is drawn alone from the right, so reversing changes nothing.
  const Case cases[] = {
      {224, false, {u"\u00e1\u00e2"}},
      {224, true, {u"\u00e2\u00e1"}},
      {1488, false, {u"\u05d2", u"\u05d1", u"\u05b8"}},
      {1488, true, {u"\u05d2", u"\u05d1", u"\u05b8"}},
  };
  for (const Case& c : cases) {
    fontBase = c.fontBase;
    MakeView(100, 100);
    SetViewReverse(view, c.reverse);
    ASSERT_EQ(Load({{0x30, 0, stored}}), LayoutResult::kDone);
    Paint();
    std::vector<TestDrawRecord> texts = Texts();
    ASSERT_EQ(texts.size(), c.units.size()) << c.fontBase << " " << c.reverse;
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].units, c.units[i]) << c.fontBase << " " << i;
    DropView();
  }
}

TEST_F(PaintTest, ColumnWordStandsOnTheOuterSideOfItsColumn) {
  MakeView(100, 100);
  // Reading "x yz" both ways; a level 1 column of 8 pixels.
  ASSERT_EQ(Load({{0x30, 0x40, "zy x"}, {0x01, 0x40, "x yz"}}), LayoutResult::kDone);
  Paint();
  std::vector<TestDrawRecord> texts = Texts();
  // Three single glyphs for the right to left line, then two strings for the other. The blank
  // beside the column word is not drawn and takes no room: the column of 8 ends at 92 and the next
  // letter's cell starts right there.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].units, u"\u05e7");  // the column word first, at the right
  EXPECT_EQ(texts[0].rect.left, 92);
  EXPECT_EQ(texts[0].rect.right, 100);
  EXPECT_EQ(texts[1].units, u"\u05e8");
  EXPECT_EQ(texts[1].rect.left, 84);
  EXPECT_EQ(texts[2].rect.left, 76);
  EXPECT_EQ(texts[3].units, u"x");  // left to right: the word left of the text
  EXPECT_EQ(texts[3].rect.left, 0);
  EXPECT_EQ(texts[3].rect.right, 8);
  EXPECT_EQ(texts[4].units, u"yz");
  EXPECT_EQ(texts[4].rect.left, 8);
}

TEST_F(PaintTest, HighlightOverTwoLinesBoxesEachLinesPart) {
  MakeView(32, 100);
  ASSERT_EQ(Load({{0x01, 0, "abcd efgh"}}), LayoutResult::kDone);
  // The end is exclusive: bytes 2 to 6 are "cd", the blank at the break and "ef". The blank
  // belongs to neither line, so each box covers just two letters.
  view->highlightStart = Offset(0) + 2;
  view->highlightEnd = Offset(0) + 7;
  Paint();
  std::vector<TestDrawRecord> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].rect.left, 16);
  EXPECT_EQ(boxes[0].rect.right, 32);
  EXPECT_EQ(boxes[0].rect.top, -1);
  EXPECT_EQ(boxes[1].rect.left, 0);
  EXPECT_EQ(boxes[1].rect.right, 16);
  EXPECT_EQ(boxes[1].rect.top, 9);
  std::vector<TestDrawRecord> texts = Texts();
  // Without a highlight the two lines make two strings; the two parts in blue come on top of
  // these, as the last records.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[2].units, u"cd");
  EXPECT_EQ(texts[2].colour, kBlueColour);
  EXPECT_EQ(texts[3].units, u"ef");

  // Equal ends mean no highlight, so the boxes and the extra blue strings disappear.
  view->highlightStart = view->highlightEnd = 0;
  Paint();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(PaintTest, AHitOnARightToLeftFirstLineLeavesItsColumnWordAlone) {
  MakeView(100, 100);
  ASSERT_EQ(Load({{0x30, 0x40, "zy x"}}), LayoutResult::kDone);
  // Byte 0 is "z", the first one stored but the leftmost on screen, two cells in from the column
  // word at 92. A single box shows that the column word is not lit along with it.
  view->highlightStart = Offset(0);
  view->highlightEnd = Offset(0) + 1;
  Paint();
  std::vector<TestDrawRecord> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rect.left, 76);  // "z", the first stored character
  EXPECT_EQ(boxes[0].rect.right, 84);
}

TEST_F(PaintTest, AHitOnAColumnWordIsFoundAndHighlighted) {
  // Both paragraphs read "x yz"; the hit is "x" on the right to left line and
  // "z" on the left to right one, both past the line's offset + count.
  MakeView(100, 100);
  ASSERT_EQ(Load({{0x30, 0x40, "zy x"}, {0x01, 0x40, "x yz"}}), LayoutResult::kDone);
  const struct {
    uint16_t start;
    int boxLeft;
    int topRow;
  } cases[] = {{uint16_t(Offset(0) + 3), 92, 0}, {uint16_t(Offset(1) + 3), 16, 1}};
  for (const auto& c : cases) {
    // Row 5 is not the answer in either case, so a top row left unchanged would be noticed. The
    // raised limit lets row 1 be reached: both lines fit on the page, and the real limit would
    // hold the top at 0.
    view->topRow = 5;
    view->lastTopRow = 5;
    EXPECT_TRUE(SetTopRowForOffset(view, c.start)) << c.start;
    EXPECT_EQ(view->topRow, c.topRow) << c.start;
    // Back to the first row before painting, so that both lines are on screen and the box is
    // looked for at its usual place.
    view->topRow = 0;
    view->highlightStart = c.start;
    view->highlightEnd = c.start + 1;
    Paint();
    std::vector<TestDrawRecord> boxes = Boxes();
    ASSERT_FALSE(boxes.empty()) << c.start;
    EXPECT_EQ(boxes[0].rect.left, c.boxLeft) << c.start;
  }
}

}  // namespace

}  // namespace dovrel
