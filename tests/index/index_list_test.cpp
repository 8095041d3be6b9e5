// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_list.h"

#include <gtest/gtest.h>

#include "tests/index/index_fixture.h"

namespace dovrel {

namespace {

// Checks how an index list breaks stored entries into rows, places and paints them, and what
// survives refused data or a new size. Most tests lay entries out through the fixture, then read
// the rows directly or paint the list and examine what the surface recorded. Records pile up from
// one painting to the next, so a test that paints twice clears them in between. Reversed turns
// readable text into stored order; RowTexts and Picture flatten rows and records into strings that
// can be compared whole.
std::string Reversed(std::string s) { return std::string(s.rbegin(), s.rend()); }

// Stored text of each row, in row order.
std::vector<std::string> RowTexts(const IndexList* list) {
  std::vector<std::string> out;
  // A row holds no text of its own, only an offset and length into the list's bytes, so this reads
  // whatever data the list holds now.
  for (const IndexLine& r : list->rows)
    out.emplace_back(reinterpret_cast<const char*>(list->data.bytes.data() + r.textOffset), r.length);
  return out;
}

// What the surface was given, one line a record.
std::vector<std::string> Picture(Surface* surface) {
  std::vector<std::string> out;
  for (const TestDrawRecord& r : TestSurfaceRecords(surface))
    out.push_back(std::to_string(r.kind) + " " + std::to_string(r.rect.left) + "," + std::to_string(r.rect.top) + " " +
                  std::string(r.units.begin(), r.units.end()) + " " + std::to_string(r.colour) + " " +
                  std::to_string(r.bitmapId));
  return out;
}

TEST_F(IndexListTest, LayoutResults) {
  MakeEmpty();
  EXPECT_EQ(LayOutIndex(nullptr, IndexOf({{1, 0x81, 1, "a"}})), LayoutResult::kNoView);
  EXPECT_EQ(LayOutIndex(list, IndexData{}), LayoutResult::kNoText);
  EXPECT_EQ(PaintIndexList(list, true), Painted::kNothing);
  PixelRect rect{0, 0, 240, 320};
  EXPECT_EQ(CreateIndexList(nullptr, &rect, FontDescription{}, nullptr), nullptr);
}

// Refused data changes nothing: the list keeps the data, rows and place it
// had and paints them as before.
TEST_F(IndexListTest, RefusedDataLeavesTheListAsItWas) {
  const std::vector<Entry> kept = {{0x4001, 0x81, 1, "a"}, {0x4002, 0x81, 1, "b"}, {0x4003, 0x01, 1, "c"}};
  // Only one 16-pixel row fits in a height of 20, and the third entry lacks the visible bit 0x80.
  // That leaves two shown rows and a last top row of 2 - 1 = 1.
  Make(kept, 240, 20);
  // Scrolled away from 0, so that a refusal which reset the place would be noticed.
  list->topRow = 1;
  PaintIndexList(list, true);
  const std::vector<std::string> before = Picture(surface);
  // Two empty pictures would compare equal and prove nothing.
  ASSERT_FALSE(before.empty());
  // Each case spoils the first record, which is laid out as key (low byte first), style, level,
  // text and a closing 0. The cut-off one ends before that 0.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } refused[] = {
      {"first style byte 0", {1, 0, 0, 1, 'a', 0, 0, 0, 0, 0, 0}},
      {"first text empty", IndexBytes({{1, 0x81, 1, ""}, {2, 0x81, 1, "b"}})},
      {"first record cut off", {1, 0, 0x81, 1, 'a'}},
  };
  // The list is not rebuilt between cases, so each refusal must also leave it fit for the next.
  for (const auto& c : refused) {
    EXPECT_EQ(LayOutIndex(list, IndexData{c.bytes}), LayoutResult::kRefused) << c.name;
    EXPECT_EQ(list->data.bytes, IndexBytes(kept)) << c.name;
    EXPECT_EQ(RowTexts(list), (std::vector<std::string>{"a", "b", "c"})) << c.name;
    EXPECT_EQ(list->visibleRows, 2) << c.name;
    EXPECT_EQ(list->lastTopRow, 1) << c.name;
    EXPECT_EQ(list->topRow, 1) << c.name;
    ClearTestSurfaceRecords(surface);
    PaintIndexList(list, true);
    EXPECT_EQ(Picture(surface), before) << c.name;
  }
  // Missing data is treated differently from refused data: it empties the list.
  EXPECT_EQ(LayOutIndex(list, IndexData{}), LayoutResult::kNoText);
  EXPECT_TRUE(list->rows.empty()) << "no data: nothing left to show";
  EXPECT_EQ(list->visibleRows, 0);
}

// Rows are cut at blanks in reading order; each is one stretch of the stored
// text, flush right against its indent.
TEST_F(IndexListTest, EntriesBreakIntoRowsAtBlanks) {
  struct Case {
    const char* name;
    int width;
    uint8_t level;
    std::string reading;
    std::vector<std::string> rows;  // reading order
  };
  // At 8 pixels a character, width 100 less an indent of 13 leaves 87, room for ten characters;
  // the eleventh would need 88, so the first case breaks at the blank after "bbbb". Width 40 holds
  // exactly five.
  const std::vector<Case> cases = {
      {"two rows, the blank between them in neither", 100, 1, "aaaa bbbb cccc dddd", {"aaaa bbbb", "cccc dddd"}},
      {"a word wider than the list is cut where it stops fitting", 40, 0, "abcdefgh", {"abcde", "fgh"}},
      {"the only blank being the second character: one character", 40, 0, "a bbbbbbb", {"a", "bbbbb", "bb"}},
      {"leading blanks belong to no row", 240, 1, "  ab", {"ab"}},
      {"only blanks: no rows", 240, 1, "   ", {}},
      {"not one character fits: one a row, with its points", 5, 0, "a\x16" "b", {"a\x16", "b"}},
  };
  for (const Case& c : cases) {
    // The "z" entry gives the list one row whatever the case yields, so the blank-only case still
    // has a laid-out list to look at. Its row is dropped from the texts below and skipped by the
    // loop from 1.
    Make({{0x4001, 0x81, 1, "z"}, {0x4002, 0x81, c.level, Reversed(c.reading)}}, c.width);
    std::vector<std::string> texts = RowTexts(list);
    texts.erase(texts.begin());
    std::vector<std::string> expected;
    // Rows come in reading order but each holds stored text, so every string is reversed by itself
    // and the order of the rows is kept.
    for (const std::string& r : c.rows) expected.push_back(Reversed(r));
    EXPECT_EQ(texts, expected) << c.name;
    int indent = (c.level * 13 < c.width) ? c.level * 13 : 0;
    for (int i = 1; i < IndexRowCount(*list); ++i) {
      EXPECT_EQ(IndexIndent(*list, Row(i)), indent) << c.name;
      EXPECT_LE(Row(i).width, c.width - indent) << c.name;
    }
  }
}

TEST_F(IndexListTest, IndentsAndTheLevel20Case) {
  Make({{0x8001, 0xC1, 1, "ab"}, {0x4001, 0x81, 2, "ab"}, {0x4002, 0x81, 20, "ab"}});
  // List width, less 13 a level, less two 8-pixel letters: 211 here, 198 for level 2.
  EXPECT_EQ(Row(0).x, 240 - 13 - 16);
  EXPECT_EQ(Row(1).x, 240 - 26 - 16);
  EXPECT_EQ(Row(2).x, 240 - 16) << "20 x 13 is not less than 240: no indent";
  PaintIndexList(list, true);
  std::vector<TestDrawRecord> glyphs = Drawn(kDrawBitmap);
  ASSERT_EQ(glyphs.size(), 3u);
  // A glyph stands 4 pixels right of its text: 224 + 16 + 4 = 244, past the width of 240.
  EXPECT_EQ(glyphs[2].rect.left, 244) << "its glyph falls outside the list";
  EXPECT_EQ(glyphs[0].rect.left, Row(0).x + 16 + 4);
}

// Each entry's glyph stands once, beside its first row in view, centred on the
// row; which glyph follows the branch and expanded bits.
TEST_F(IndexListTest, GlyphsBesideTheFirstRowInView) {
  // Width 60 less 13 leaves 47, five characters, so the first entry takes rows 0 and 1 and the
  // next entry's row starts at 32.
  Make({{0x8001, 0xC1, 1, Reversed("aaaa bbbb")}, {0x8002, 0x81, 1, "c"}, {0x4003, 0x81, 1, "d"}}, 60);
  ASSERT_EQ(IndexRowCount(*list), 4);
  PaintIndexList(list, true);
  std::vector<TestDrawRecord> glyphs = Drawn(kDrawBitmap);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].bitmapId, 202);
  EXPECT_EQ(glyphs[0].rect.top, 3) << "(16 - 9) / 2 below the row top";
  EXPECT_EQ(glyphs[1].bitmapId, 201);
  EXPECT_EQ(glyphs[1].rect.top, 32 + 3);
  EXPECT_EQ(glyphs[2].bitmapId, 203);
  ClearTestSurfaceRecords(surface);
  list->topRow = 1;
  PaintIndexList(list, true);
  glyphs = Drawn(kDrawBitmap);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].bitmapId, 202) << "the entry's second row at the top carries its glyph";
  EXPECT_EQ(glyphs[0].rect.top, 3);
}

TEST_F(IndexListTest, FontsAndColoursByStyle) {
  // All four styles share the visible bit 0x80; the low bits 1, C, 2 and 8 choose font and colour.
  Make({{0x4001, 0x81, 1, "a"}, {0x4002, 0x8C, 1, "b"}, {0x4003, 0x82, 1, "c"}, {0x4004, 0x88, 1, "d"}});
  PaintIndexList(list, true);
  std::vector<TestDrawRecord> texts = Drawn(kDrawText);
  ASSERT_EQ(texts.size(), 4u);
  const Colour black = MakeColour(0, 0, 0), blue = MakeColour(0, 0, 255);
  struct Expect {
    int height, weight;
    Colour colour;
  };
  const Expect expected[] = {{16, 400, black}, {20, 700, blue}, {12, 400, black}, {16, 700, black}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].fontHeight, expected[i].height) << i;
    EXPECT_EQ(texts[i].fontWeight, expected[i].weight) << i;
    EXPECT_EQ(texts[i].colour, expected[i].colour) << i;
    EXPECT_EQ(texts[i].rect.bottom - texts[i].rect.top, expected[i].height) << "the row is as high as its font";
  }
}

// The last top row over shown rows only, and the page size is the rows
// painted last. (How the list scrolls is the row engine's table, run against
// the list in tests/view/row_table_test.cpp.)
TEST_F(IndexListTest, LastTopRowAndThePage) {
  std::vector<Entry> five;
  for (uint16_t i = 1; i <= 5; ++i) five.push_back({static_cast<uint16_t>(0x4000 + i), 0x81, 1, "a"});
  // Placed third, so it lies inside the page painted from top row 1.
  five.insert(five.begin() + 2, {0x4009, 0x01, 1, "h"});  // hidden, counts nothing
  Make(five, 240, 50);
  EXPECT_EQ(list->visibleRows, 5);
  EXPECT_EQ(list->lastTopRow, 2) << "three 16-pixel rows fit in 50";
  PaintIndexList(list, true);
  EXPECT_EQ(list->rowsPainted, 3);
  // The page is now rows 1, 3 and 4 at tops 0, 16 and 32. A gap kept for hidden row 2 would push
  // the last to 48, where it no longer fits in 50.
  list->topRow = 1;
  ClearTestSurfaceRecords(surface);
  PaintIndexList(list, true);
  EXPECT_EQ(list->rowsPainted, 3) << "the hidden row on the page paints nothing and counts nothing";
  EXPECT_EQ(Drawn(kDrawText).back().rect.top, 32);
}

TEST_F(IndexListTest, ANewSizeLaysOutAgainFromTheData) {
  Make({{0x4001, 0x81, 1, Reversed("aaaa bbbb cccc")}}, 240);
  EXPECT_EQ(IndexRowCount(*list), 1);
  // Kept only to compare addresses: equal bytes in a new buffer would still fail the check.
  const uint8_t* held = list->data.bytes.data();
  EXPECT_EQ(SetIndexListSize(list, 60, 100), LayoutResult::kDone);
  EXPECT_EQ(list->data.bytes.data(), held) << "laid out from the data it holds, not a copy";
  // Fourteen characters took 112 pixels and fitted in one row; with 47 left, each four-letter word
  // gets its own.
  EXPECT_EQ(IndexRowCount(*list), 3);
  EXPECT_EQ(list->visibleRows, 3);
  EXPECT_EQ(SetIndexListSize(nullptr, 60, 100), LayoutResult::kNoView);
}

}  // namespace

}  // namespace dovrel
