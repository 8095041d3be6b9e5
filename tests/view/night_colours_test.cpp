// SPDX-License-Identifier: GPL-3.0-or-later
// Night mode's colours: every text colour readable on its background.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/night_colours.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

double Contrast(Colour a, Colour b) {
  double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kYellow = MakeColour(255, 255, 0);
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);

// The pairs the article view, its highlight, the title band and the contents
// list draw, text first.
TEST(NightColours, EveryTextColourKeepsAContrastOfAtLeastFourAndAHalf) {
  const struct {
    const char* name;
    Colour text, background;
  } pairs[] = {
      {"body text", StyleTextColour(1), kWhite},
      {"small text (navy)", StyleTextColour(kStyleSmall), kWhite},
      {"large bold heading (blue)", StyleTextColour(kStyleLarge | kStyleBold), kWhite},
      {"search highlight", kBlue, kYellow},
      {"title band heading", kRed, kYellow},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.name);
    Colour text = NightColour(p.text), background = NightColour(p.background);
    EXPECT_GE(Contrast(text, background), 4.5);
    EXPECT_GT(RelativeLuminance(text), RelativeLuminance(background)) << "light text on a darker ground";
  }
}

TEST(NightColours, PaperGoesDarkInkGoesLightAndHuesStay) {
  EXPECT_LT(RelativeLuminance(NightColour(kWhite)), 0.02);
  EXPECT_GT(RelativeLuminance(NightColour(StyleTextColour(1))), 0.7);
  Colour blue = NightColour(kBlue);
  EXPECT_GT(BlueOf(blue), RedOf(blue));
  EXPECT_EQ(RedOf(blue), GreenOf(blue));
  Colour grey = NightColour(MakeColour(128, 128, 128));
  EXPECT_TRUE(RedOf(grey) == GreenOf(grey) && GreenOf(grey) == BlueOf(grey));
  // The order of light turns around, so antialiased edges stay smooth.
  for (int v = 1; v < 256; ++v)
    EXPECT_LE(RedOf(NightColour(MakeColour(v, v, v))), RedOf(NightColour(MakeColour(v - 1, v - 1, v - 1)))) << v;
}

}  // namespace

}  // namespace dovrel
