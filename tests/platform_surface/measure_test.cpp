// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "tests/platform_surface/surface_fixture.h"

namespace dovrel {

namespace {

class MeasureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = MakeSurface(200, 60);
    font_ = MakeFont(-20, "David CLM");
  }
  SurfacePtr surface_;
  FontPtr font_;
};

const std::u16string kWord = u"\u05D0\u05D1\u05D2\u05D3";  // four letters

}  // namespace

TEST_F(MeasureTest, ExtentIsTheSumOfEachUnitsWidthAndTheFontHeight) {
  int sum = 0;
  for (char16_t unit : kWord) sum += WidthOf(*font_, std::u16string(1, unit));
  TextExtent extent = font_->Extent(kWord.data(), static_cast<int>(kWord.size()));
  EXPECT_EQ(extent.width, sum);
  EXPECT_GT(sum, 0);
  EXPECT_EQ(extent.height, font_->Metrics().height);
}

TEST_F(MeasureTest, FitCountsUnitsWhoseRunningWidthStaysWithinTheLimit) {
  int first = WidthOf(*font_, kWord.substr(0, 1));
  int two = WidthOf(*font_, kWord.substr(0, 2));
  struct Case {
    int maxWidth;
    int fit;
    int width;
  } cases[] = {{0, 0, 0}, {first - 1, 0, 0}, {first, 1, first}, {two - 1, 1, first}, {two, 2, two}, {1000, 4, -1}};
  for (const Case& c : cases) {
    TextFit fit = font_->Fit(kWord.data(), static_cast<int>(kWord.size()), c.maxWidth);
    EXPECT_EQ(fit.count, c.fit) << "max " << c.maxWidth;
    EXPECT_EQ(fit.width, c.width < 0 ? WidthOf(*font_, kWord) : c.width) << "max " << c.maxWidth;
  }
}

TEST_F(MeasureTest, PointsTakeNoWidthAndCountAsFittingAfterTheirLetter) {
  const std::u16string pointed = u"\u05B8\u05D1\u05B4";  // qamats, bet, hiriq
  int bet = WidthOf(*font_, u"\u05D1");
  EXPECT_EQ(WidthOf(*font_, u"\u05B8"), 0);
  EXPECT_EQ(WidthOf(*font_, pointed), bet);
  TextFit fit = font_->Fit(pointed.data(), 3, bet);
  EXPECT_EQ(fit.count, 3);
  EXPECT_EQ(fit.width, bet);
}

TEST_F(MeasureTest, PrecomposedFormIsAsWideAsItsLetter) {
  FontPtr lacking = MakeFont(-20, "Stam Ashkenaz CLM");
  for (const Font* font : {font_.get(), lacking.get()}) {
    EXPECT_EQ(WidthOf(*font, u"\uFB31"), WidthOf(*font, u"\u05D1"));
    EXPECT_EQ(WidthOf(*font, u"\uFB2A"), WidthOf(*font, u"\u05E9"));
  }
}

TEST_F(MeasureTest, MeasuringStopsAtTheFirstZeroUnit) {
  const char16_t units[] = {0x05D0, 0, 0x05D1};
  EXPECT_EQ(font_->Extent(units, 3).width, WidthOf(*font_, u"\u05D0"));
}

TEST(FontHeight, MapsHeightsToMetrics) {
  SurfacePtr surface = MakeSurface(10, 10);
  // Positive: the cell height; negative: the character height, whose cell is taller.
  for (int height : {12, 16, 24, 40}) {
    FontPtr cell = MakeFont(height, "Frank Ruehl CLM");
    FontPtr character = MakeFont(-height, "Frank Ruehl CLM");
    EXPECT_NEAR(cell->Metrics().height, height, 1) << height;
    EXPECT_GT(character->Metrics().height, height) << height;
  }
  FontPtr byDefault = MakeFont(0, "");
  FontMetrics chosen = byDefault->Metrics();
  FontMetrics plain = MakeFont(surface.get(), FontRequest{})->Metrics();
  EXPECT_EQ(chosen.height, plain.height);
  EXPECT_GT(chosen.maxCharWidth, 0);
  EXPECT_LT(chosen.maxCharWidth, chosen.height * 2);
}

// A stored size far beyond reading sizes gives a font at the largest em fonts
// are made at, not one whose glyphs the engine renders at gigabytes. The
// moderate sizes come first: they show a missing bound without exhausting
// memory, and the loop stops there.
TEST(FontHeight, AbsurdHeightsAreBounded) {
  SurfacePtr surface = MakeSurface(100, 40);
  for (int height : {1200, -1000, INT_MIN, INT_MAX, -100000}) {
    FontPtr font = MakeFont(height, "Frank Ruehl CLM");
    FontMetrics metrics = font->Metrics();
    ASSERT_GT(metrics.height, 400) << height;
    ASSERT_LT(metrics.height, 1000) << height;
    DrawTextCentred(surface.get(), *font, kBlack, PixelRect{0, 0, 100, 40}, u"\u05D0\u05B8", 2);
  }
}

// The widest character is taken over what the text can show: ASCII and the
// letters where the font base keeps them. A face's own Latin-1 letters (the
// one-byte positions of base 224) count at that base only.
TEST(FontWidestCharacter, IsTakenOverAsciiAndTheLettersOfTheFontBase) {
  SurfacePtr surface = MakeSurface(10, 10);
  auto widest = [&](const Font& font, char16_t first, char16_t last) {
    int most = 0;
    for (char16_t unit = first; unit <= last; ++unit) most = std::max(most, WidthOf(font, {unit}));
    return most;
  };
  const QString face = "DejaVu Sans";  // has every unit of the three ranges
  struct Case {
    int fontBase;
    char16_t first, last;  // the letters counted besides ASCII
  } cases[] = {{97, 0x20, 0x7E}, {224, 0xE0, 0xFA}, {1488, 0x05D0, 0x05EA}};
  for (int i = 0; i < 3; ++i) {
    FontRequest request{40, kFontWeightNormal, false, face.toStdU16String(), cases[i].fontBase};
    FontPtr font = MakeFont(surface.get(), request);
    EXPECT_EQ(font->Metrics().maxCharWidth,
              std::max(widest(*font, 0x20, 0x7E), widest(*font, cases[i].first, cases[i].last)))
        << cases[i].fontBase;
  }
}

}  // namespace dovrel
