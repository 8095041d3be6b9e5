// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/measure.h"
#include "view/paint.h"
#include "view/style_font.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

// Checks how a style key and the view's size choose a font, and how the view caches fonts and
// width tables. Tests make a view through the fixture, ask UseStyleFont for a key, then inspect
// the returned request, the cache entry or the surface's measure count. Changing the view's font
// invalidates the cached entries, which are filled again at the next use. The last test drives
// MeasureByTable with a table of its own and needs no view.
struct HeightCase {
  int size;
  uint8_t key;
  int height;
  int weight;
};

using FontCacheTest = ViewTest;

TEST_F(FontCacheTest, HeightAndWeightFollowTheKeyAndSize) {
  // With size 13, key 0x04 gives 16 and 0x02 gives 9; 0x06 has both bits and gets 16, so 0x04
  // wins. Bit 0x08 changes the weight to 700 and not the height. Negative sizes give the same
  // magnitudes with the sign kept.
  const HeightCase cases[] = {
      {0, 0x04, 20, 400},  {0, 0x02, 14, 400},  {0, 0x01, 0, 400},   {13, 0x04, 16, 400}, {13, 0x02, 9, 400},
      {13, 0x06, 16, 400}, {13, 0x09, 13, 700}, {13, 0x0C, 16, 700}, {-13, 0x04, -16, 400}, {-13, 0x02, -9, 400},
      // A damaged stored size: held to the int range, no overflow.
      {INT32_MAX, 0x04, INT32_MAX, 400}, {INT32_MIN, 0x04, INT32_MIN, 400}, {INT32_MIN, 0x02, INT32_MIN / 8 * 6, 400},
  };
  for (const HeightCase& c : cases) {
    MakeView(100, 100, c.size);
    const FontRequest& request = UseStyleFont(view, c.key).Request();
    EXPECT_EQ(request.height, c.height) << "size " << c.size << " key " << int(c.key);
    EXPECT_EQ(request.weight, c.weight) << "size " << c.size << " key " << int(c.key);
    // Each case gets a fresh view, so no font cached for an earlier size can answer.
    DropView();
  }
}

TEST_F(FontCacheTest, OneFontPerKeyMadeOnce) {
  MakeView(100, 100);
  // Addresses are compared, since equal requests alone would not prove that the cached font was
  // reused.
  const Font* plain = &UseStyleFont(view, 0x01);
  const Font* rightToLeft = &UseStyleFont(view, 0x11);
  EXPECT_EQ(&UseStyleFont(view, 0x81), plain);  // the gap bit is not part of the key
  EXPECT_NE(rightToLeft, plain);
  EXPECT_EQ(rightToLeft->Request().height, plain->Request().height);
  EXPECT_EQ(rightToLeft->Request().weight, plain->Request().weight);
}

TEST(StyleColour, FollowsTheKey) {
  // Key 0x0E contains the bits of 0x0C, which is blue, yet is navy: bit 0x02 decides first.
  const std::pair<uint8_t, Colour> cases[] = {
      {0x02, kNavyColour}, {0x0E, kNavyColour}, {0x0C, kBlueColour}, {0x04, kBlackColour}, {0x01, kBlackColour}};
  for (auto [key, colour] : cases) EXPECT_EQ(StyleTextColour(key), colour) << std::hex << int(key);
}

TEST_F(FontCacheTest, WidthTableIsMeasuredOnceAndAgainAfterAFontChange) {
  MakeView(100, 100);
  UseStyleFont(view, 1);
  ASSERT_NE(view->widthTable, nullptr);
  // The table starts at code 16, so code 97 sits at index 81.
  EXPECT_EQ(view->widthTable[97 - 16], 8);
  EXPECT_EQ(view->widthTable[16 - 16], 8);  // qamats with final kaf: the letter's width
  EXPECT_EQ(view->widthTable[17 - 16], 8);
  for (int point = 21; point <= 31; ++point) EXPECT_EQ(view->widthTable[point - 16], 0) << point;

  // Cleared after the first use, so a count of 0 shows that the table was reused.
  ClearTestSurfaceRecords(surface);
  UseStyleFont(view, 1);
  EXPECT_EQ(TestSurfaceMeasureCalls(surface), 0);

  FontDescription bigger = view->font;
  bigger.size = 20;
  SetViewFont(view, &bigger);
  // The font change only marks the table as unmeasured; measuring waits for the next use.
  EXPECT_EQ(view->fontCache.at(1).widths[0], kUnmeasuredMark16);
  ClearTestSurfaceRecords(surface);
  UseStyleFont(view, 1);
  EXPECT_EQ(TestSurfaceMeasureCalls(surface), kWidthTableSize);
  EXPECT_EQ(UseStyleFont(view, 1).Request().height, 20);
}

TEST_F(FontCacheTest, ReleasedFontsAreMadeAgainOnNextUse) {
  MakeView(100, 100);
  UseStyleFont(view, 1);
  EXPECT_EQ(SetViewFont(view, nullptr), LayoutResult::kDone);
  // The entry itself survives and only its font is released; at() would throw if the entry were
  // gone.
  EXPECT_EQ(view->fontCache.at(1).font, nullptr);
  EXPECT_EQ(UseStyleFont(view, 1).Request().height, 10);
}

TEST_F(FontCacheTest, SizeChangeChecksItsArguments) {
  MakeView(200, 100);
  ASSERT_EQ(Load({{0x01, 0, "abc def ghi jkl"}}), LayoutResult::kDone);
  // Fifteen units of 8 pixels take 120, within 200. At width 40 a word with its blank takes 32 and
  // the next word no longer fits, hence four lines below.
  EXPECT_EQ(view->lines.size(), 1u);
  EXPECT_EQ(SetViewSize(view, 40, -1), LayoutResult::kBadSize);
  EXPECT_EQ(SetViewSize(view, 0, 40), LayoutResult::kBadSize);
  // A rejected size must leave the old width and lines untouched.
  EXPECT_EQ(view->width, 200);
  EXPECT_EQ(view->lines.size(), 1u);
  EXPECT_EQ(SetViewSize(view, 40, 40), LayoutResult::kDone);
  EXPECT_EQ(view->lines.size(), 4u);
  EXPECT_EQ(SetViewSize(nullptr, 40, 40), LayoutResult::kNoView);
  EXPECT_EQ(SetViewFont(nullptr, nullptr), LayoutResult::kNoView);
  EXPECT_EQ(CreateArticleView(nullptr, nullptr, view->font, 10), nullptr);
}

struct TableCase {
  const char* text;
  int maxWidth;
  int maxCount;
  int width;
  int count;
};

TEST(MeasureByTable, CountsWhatFitsAndThePointsAfterIt) {
  uint16_t table[kWidthTableSize];
  for (uint16_t& w : table) w = 8;
  for (int point = 21; point <= 31; ++point) table[point - 16] = 0;
  // In "abc" with 20 pixels the third letter would reach 24, so two count. A point adds no width
  // and still counts at a full 16. Codes 0x01 and 0xC8 also count without width, giving 4 codes in
  // 16 pixels.
  const TableCase cases[] = {
      {"abc", 100, 0, 0, 0},        {"abc", 20, 10, 16, 2},      {"ab\x16", 16, 10, 16, 3},
      {"ab\x16" "c", 16, 10, 16, 3}, {"abc", 100, 2, 16, 2},      {"a\x01\xC8" "b", 100, 10, 16, 4},
      {"ab", 100, 10, 16, 2},       {"", 100, 10, 0, 0},
  };
  for (const TableCase& c : cases) {
    // Both variables carry the limits in and the results out, so they are set anew for each case.
    int width = c.maxWidth;
    int count = c.maxCount;
    MeasureByTable(table, reinterpret_cast<const uint8_t*>(c.text), &width, &count);
    EXPECT_EQ(width, c.width) << c.text << " " << c.maxWidth << " " << c.maxCount;
    EXPECT_EQ(count, c.count) << c.text << " " << c.maxWidth << " " << c.maxCount;
  }
  int width = 100;
  int count = 7;
  // Without a table the width becomes 0 and the count keeps the value passed in.
  MeasureByTable(nullptr, reinterpret_cast<const uint8_t*>("abc"), &width, &count);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(count, 7);
}

}  // namespace

}  // namespace dovrel
