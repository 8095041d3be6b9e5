// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface_backend.h"
#include "view/highlight.h"
#include "view/title_band.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

// Paints the band by itself and reads it back from the surface's draw records, so the expected
// numbers are plain pixel sums: letters are 8 wide and heading rows 7 high.
class TitleBandTest : public ViewTest {
 protected:
  // m = 7: the small font of a size-10 view.
  void PaintBand() {
    // Old records go first, so the counts below cover a single painting even when a test paints
    // repeatedly.
    ClearTestSurfaceRecords(surface);
    PaintTitleBand(view);
  }
  // The band's frame is drawn as nested rectangles, outermost first, so Rings()[0] is the extent
  // of the whole band.
  std::vector<TestDrawRecord> Rings() const { return Drawn(kDrawRectangle); }
};

TEST_F(TitleBandTest, FindsHeadingsByTheirExactStyles) {
  struct Case {
    std::vector<Record> records;
    int first;
    int second;
  };
  // A first heading has style 204 or 220, a second 193 or 209. The second counts directly after a
  // first heading or at the very start, but not after body text, and 205 shows that a near match
  // is no match.
  const Case cases[] = {
      {{{204, 0, "abc"}, {193, 0, "de"}}, 3, 2},
      {{{220, 0, "abc"}, {209, 0, "de"}}, 3, 2},
      {{{193, 0, "de"}, {193, 0, "fgh"}}, 0, 2},  // a second heading alone
      {{{204, 0, "abc"}, {0x01, 0, "de"}}, 3, 0},
      {{{0x01, 0, "abc"}, {193, 0, "de"}}, 0, 0},
      {{{205, 0, "abc"}}, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> text = LessonBytes(c.records);
    HeadingDescriptor first;
    HeadingDescriptor second;
    FindHeadings(text.data(), &first, &second);
    EXPECT_EQ(first.length, c.first);
    EXPECT_EQ(second.length, c.second);
    if (c.second) {
      // A record takes three bytes besides its text, so after "abc" the second heading's style
      // stands at index 3 + 3 = 6. With no first heading it is the lesson's first byte.
      EXPECT_EQ(second.style, text[c.first ? c.first + 3 : 0]);
    }
  }
  // Filled with fives so that the zero lengths expected below must have been written by the call,
  // even for a null text.
  HeadingDescriptor first{5, 5, 5, nullptr};
  HeadingDescriptor second{5, 5, 5, nullptr};
  FindHeadings(nullptr, &first, &second);
  EXPECT_EQ(first.length, 0);
  EXPECT_EQ(second.length, 0);
}

TEST_F(TitleBandTest, TwoHeadingsGiveABandTwoRowsHighAboveTheBottom) {
  MakeView(200, 100);
  ASSERT_EQ(Load({{204, 0, "abcd"}, {193, 0, "ab"}, {0x01, 0, "text"}}), LayoutResult::kDone);
  PaintBand();
  // Band: 32 + 2 * 7 + 8 = 54 wide, left (200 - 54) / 2 = 73, from 100 - 14 - 12 to 98.
  std::vector<TestDrawRecord> rings = Rings();
  ASSERT_EQ(rings.size(), 5u);
  const Colour colours[] = {kRedColour, kRedColour, kWhiteColour, kBlueColour, kBlueColour};
  // Each ring lies one pixel inside the one before, on all four sides. The fifth runs from 77 to
  // 123, which leaves 78 to 122 for the yellow ground.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rings[i].colour, colours[i]) << i;
    EXPECT_EQ(rings[i].rect.left, 73 + i) << i;
    EXPECT_EQ(rings[i].rect.top, 74 + i) << i;
    EXPECT_EQ(rings[i].rect.right, 127 - i) << i;
    EXPECT_EQ(rings[i].rect.bottom, 98 - i) << i;
  }
  std::vector<TestDrawRecord> fills = Drawn(kDrawFill);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].colour, kYellowColour);
  EXPECT_EQ(fills[0].rect.left, 78);
  EXPECT_EQ(fills[0].rect.top, 79);
  EXPECT_EQ(fills[0].rect.right, 122);
  EXPECT_EQ(fills[0].rect.bottom, 93);  // n * m high
  std::vector<TestDrawRecord> texts = Drawn(kDrawText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].units, u"abcd");
  // The heading is centred on the 44 pixels inside the frame: four letters take 32, so it starts
  // at 78 + 6 = 84. The second, 16 wide, starts at 92, one row of 7 lower.
  EXPECT_EQ(texts[0].rect.left, 78 + (44 - 32) / 2);
  EXPECT_EQ(texts[0].rect.top, 79);
  EXPECT_EQ(texts[0].fontHeight, 7);
  EXPECT_EQ(texts[0].colour, kRedColour);
  EXPECT_EQ(texts[1].rect.left, 78 + (44 - 16) / 2);
  EXPECT_EQ(texts[1].rect.top, 86);

}

// Whichever line holds the hit, the band hides none of its box: at the
// bottom while the hit stands above it, else at the top.
TEST_F(TitleBandTest, TheBandNeverHidesTheHitsLine) {
  MakeView(200, 100);
  std::vector<Record> records = {{204, 0, "abcd"}, {193, 0, "ab"}};
  for (int i = 0; i < 12; ++i) records.push_back({0x11, 0, "bcd"});
  ASSERT_EQ(Load(records), LayoutResult::kDone);
  int bottomBands = 0, topBands = 0;
  // Starts after the two headings and puts the highlight on each body line in turn, over its three
  // letters.
  for (size_t i = 2; i < records.size(); ++i) {
    uint16_t at = TextOffsetOf(records, i);
    view->highlightStart = at;
    view->highlightEnd = static_cast<uint16_t>(at + 3);
    int hitTop = 0, hitBottom = 0;
    if (!HighlightRows(view, &hitTop, &hitBottom)) continue;  // below the view
    PaintBand();
    ASSERT_EQ(Rings().size(), 5u);
    PixelRect band = Rings()[0].rect;
    // The boxes may touch but not overlap, as bottom edges are exclusive. A band 24 high covers 74
    // to 98 at the bottom, or 2 to 26 at the top.
    EXPECT_TRUE(hitBottom <= band.top || hitTop >= band.bottom) << "line " << i << " at " << hitTop;
    (band.top == 2 ? topBands : bottomBands) += 1;
    EXPECT_TRUE(band.top == 2 || band.top == 74) << band.top;
  }
  // Both places must have been used, or the loop could pass without the band ever having moved.
  EXPECT_GT(bottomBands, 0);
  EXPECT_GT(topBands, 0);
}

TEST_F(TitleBandTest, OneHeadingGivesOneRowAndNoneNoBand) {
  MakeView(200, 100);
  ASSERT_EQ(Load({{193, 0, "ab"}, {0x01, 0, "text"}}), LayoutResult::kDone);
  PaintBand();
  ASSERT_EQ(Rings().size(), 5u);
  EXPECT_EQ(Rings()[0].rect.top, 100 - 7 - 12);
  ASSERT_EQ(Drawn(kDrawText).size(), 1u);
  EXPECT_EQ(Drawn(kDrawText)[0].rect.top, 100 - 7 - 12 + 5);

  // Loaded into the same view, so this also shows that no heading is kept from the lesson before.
  ASSERT_EQ(Load({{0x01, 0, "text"}}), LayoutResult::kDone);
  PaintBand();
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(TitleBandTest, WideHeadingsFillTheViewAndAreCutToIt) {
  MakeView(60, 100);
  // 6 * 8 = 48: band 48 + 22 > 60, so the band is the view; the heading is
  // centred on the inside (50 wide) and overhangs it.
  ASSERT_EQ(Load({{204, 0, "abcdef"}, {193, 0, "abcdefghij"}}), LayoutResult::kDone);
  PaintBand();
  ASSERT_EQ(Rings().size(), 5u);
  EXPECT_EQ(Rings()[0].rect.left, 0);
  EXPECT_EQ(Rings()[0].rect.right, 60);
  std::vector<TestDrawRecord> texts = Drawn(kDrawText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].rect.left, 5 + (50 - 48) / 2);
  // The cut goes by the view's 60 pixels, not the 50 inside the frame: seven letters take 56 and
  // an eighth would make 64. Centring then gives 5 - 3 = 2, left of the inside edge.
  EXPECT_EQ(texts[1].units, u"abcdefg");  // what fits in 60
  EXPECT_EQ(texts[1].rect.left, 5 + (50 - 56) / 2);
}

TEST_F(TitleBandTest, RightToLeftHeadingsUseTheAppsFontBase) {
  MakeView(200, 100);
  ASSERT_EQ(Load({{220, 0, "ba"}, {193, 0, "ab"}}), LayoutResult::kDone);
  PaintBand();
  std::vector<TestDrawRecord> texts = Drawn(kDrawText);
  ASSERT_EQ(texts.size(), 2u);
  // The letters keep their stored order, "b" before "a", and just the 220 heading turns into
  // Hebrew letters. The 193 heading stays Latin in the same band.
  EXPECT_EQ(texts[0].units, u"\u05d1\u05d0");
  EXPECT_EQ(texts[1].units, u"ab");
}

TEST_F(TitleBandTest, HeadingsAreDrawnByCharactersNotByDisplayUnits) {
  // Code 90 (lamed with holam) makes two units, a point none at base 224; the
  // count that fits comes back in units and must not be taken for characters.
  struct Case {
    int fontBase;
    int viewWidth;
    std::string heading;
    std::u16string drawn;
  };
  // The first case stores four characters but draws two units. The second fits seven letters of 8
  // pixels in 60, which make fourteen units. The literal is split after \x15 because the "a" would
  // otherwise be read as another hex digit.
  const Case cases[] = {
      {224, 200, "b\x15" "a\x16", u"\u00e1\u00e0"},
      {1488, 60, std::string(10, 'Z'), std::u16string(7, u'\u05dc')},
  };
  for (const Case& c : cases) {
    fontBase = c.fontBase;
    MakeView(c.viewWidth, 100);
    ASSERT_EQ(Load({{209, 0, c.heading}}), LayoutResult::kDone);
    PaintBand();
    std::vector<TestDrawRecord> texts = Drawn(kDrawText);
    ASSERT_EQ(texts.size(), 1u) << c.fontBase;
    // The holam units are left out, so the comparison counts whole letters: seven lameds, whatever
    // points came with them.
    std::u16string letters;
    for (char16_t u : texts[0].units)
      if (u != u'\u05b9') letters += u;
    EXPECT_EQ(letters, c.drawn) << c.fontBase;
    DropView();
  }
}

}  // namespace

}  // namespace dovrel
