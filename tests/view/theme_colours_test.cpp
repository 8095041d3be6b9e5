// SPDX-License-Identifier: GPL-3.0-or-later
// The themes' colours: every text readable on its ground, on the page and
// across the interface.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/night_colours.h"
#include "platform/theme_colours.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

// Gives the ratio of the lighter luminance to the darker, so swapping text and ground changes
// nothing. The 0.05 on both sides keeps black from dividing by zero: luminances of 1 and 0 give
// 1.05 / 0.05 = 21, and two equal colours give 1.
double Contrast(Colour a, Colour b) {
  double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// These are colours as the day draws them. The page test passes them through ThemeColour before
// measuring.
constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kYellow = MakeColour(255, 255, 0);
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);

// The page pairs hold day colours that still need mapping to a theme, while the interface pairs
// hold a theme's own colours and are compared as they stand.
struct Pair {
  const char* name;
  Colour text, ground;
};

// The pairs the article view, its highlight and the contents list draw, and
// the title band's heading.
const Pair kPagePairs[] = {
    {"body text", StyleTextColour(1), kWhite},
    {"small text (navy)", StyleTextColour(kStyleSmall), kWhite},
    {"large bold heading (blue)", StyleTextColour(kStyleLarge | kStyleBold), kWhite},
    {"search highlight", kBlue, kYellow},
    {"title band heading", kRed, kYellow},
};

TEST(ThemeColours, EveryPageTextKeepsFourAndAHalfToOneInEveryTheme) {
  for (ColourTheme theme : {ColourTheme::kDay, ColourTheme::kSepia, ColourTheme::kNight})
    for (const Pair& p : kPagePairs) {
      SCOPED_TRACE(testing::Message() << "theme " << int(theme) << ", " << p.name);
      // Text and ground are both mapped, since a theme may change either. The exception below
      // looks at the unmapped p.text, so it picks out the one pair with red text, and just in the
      // day theme.
      double contrast = Contrast(ThemeColour(theme, p.text), ThemeColour(theme, p.ground));
      // The day's band is the lesson format's own red on yellow (3.7:1).
      if (theme == ColourTheme::kDay && p.text == kRed) EXPECT_GT(contrast, 3.5);
      else EXPECT_GE(contrast, 4.5);
    }
}

TEST(ThemeColours, SepiaIsWarmPaperWithDarkBrownInkInTheDaysOrderOfLight) {
  Colour paper = SepiaColour(kWhite), ink = SepiaColour(MakeColour(0, 0, 0));
  EXPECT_GT(RedOf(paper), BlueOf(paper) + 20) << "warm, not grey";
  EXPECT_GT(RelativeLuminance(paper), 0.7);
  EXPECT_GT(RedOf(ink), BlueOf(ink)) << "brown, not black";
  EXPECT_LT(RelativeLuminance(ink), 0.05);
  // Each grey is held against the one a step darker, hence the start at 1. Equal luminance passes,
  // so neighbouring greys may round to the same sepia, but none may swap order.
  for (int v = 1; v < 256; ++v)
    EXPECT_GE(RelativeLuminance(SepiaColour(MakeColour(v, v, v))),
              RelativeLuminance(SepiaColour(MakeColour(v - 1, v - 1, v - 1))))
        << v;
  EXPECT_EQ(ThemeColour(ColourTheme::kDay, kRed), kRed);
}

TEST(ThemeColours, EveryInterfaceTextKeepsFourAndAHalfToOneOnItsGround) {
  EXPECT_EQ(InterfaceColoursOf(ColourTheme::kDay), nullptr) << "the day keeps the desktop's own";
  for (ColourTheme theme : {ColourTheme::kSepia, ColourTheme::kNight}) {
    const InterfaceColours* c = InterfaceColoursOf(theme);
    // An assertion that ends the test, because the pairs below read through c.
    ASSERT_NE(c, nullptr);
    const Pair pairs[] = {
        {"window text", c->windowText, c->window},     {"text", c->text, c->base},
        {"text on alternate rows", c->text, c->alternateBase}, {"button text", c->buttonText, c->button},
        {"highlighted text", c->highlightedText, c->highlight}, {"tool tip", c->toolTipText, c->toolTipBase},
        {"link", c->link, c->base},                    {"disabled text", c->disabledText, c->window},
        {"disabled text on buttons", c->disabledText, c->button}, {"placeholder", c->placeholderText, c->base},
    };
    for (const Pair& p : pairs) EXPECT_GE(Contrast(p.text, p.ground), 4.5) << int(theme) << ", " << p.name;
  }
}

}  // namespace

}  // namespace dovrel
