// SPDX-License-Identifier: GPL-3.0-or-later
// Hide Points: right-to-left text drawn as its letters alone in every font
// base, the text and its highlight alike.
#include "textcode/code_tables.h"
#include "view/paint.h"
#include "view/title_band.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

bool IsMarkUnit(char16_t u) { return (u >= 0x0591 && u <= 0x05C7) || IsPointCode(static_cast<uint8_t>(u)); }

// 'A' (65) is shin with its dot, 21 and 31 (holam) are points; stored order.
const std::vector<Record> kPointed = {{0x11, 0, "b\x15" "A\x1f" "c"}, {0x01, 0, "Latin"}};

class HidePoints : public ViewTest {
 protected:
  std::u16string DrawnUnits() {
    ClearTestSurfaceRecords(surface);
    EXPECT_EQ(PaintArticleView(view, true), Painted::kDrawn);
    std::u16string units;
    for (const TestDrawRecord& r : Drawn(kDrawText)) units += r.units;
    return units;
  }
};

TEST_F(HidePoints, LettersAloneInEveryFontBase) {
  const struct {
    int base;
    std::u16string plain;  // the letters drawn with the points hidden, and the Latin line
  } cases[] = {
      {kFontBaseUnicode, u"\u05D2\u05E9\u05D1Latin"},  // glyph by glyph, last stored first
      {kFontBaseLatin, u"bzcLatin"},
      {kFontBaseOneByte, u"\u00E1\u00F9\u00E2Latin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    fontBase = c.base;
    MakeView(200, 100);
    ASSERT_EQ(Load(kPointed), LayoutResult::kDone);
    std::u16string shown = DrawnUnits();
    if (c.base != kFontBaseOneByte) {
      EXPECT_NE(std::count_if(shown.begin(), shown.end(), IsMarkUnit), 0) << "points drawn while shown";
    }
    uint16_t width = view->lines[0].width;
    ASSERT_EQ(SetViewHidePoints(view, true), LayoutResult::kDone);
    std::u16string hidden = DrawnUnits();
    EXPECT_EQ(std::count_if(hidden.begin(), hidden.end(), IsMarkUnit), 0);
    EXPECT_EQ(hidden, c.plain);
    EXPECT_EQ(view->lines[0].width, width) << "marks take no width on this surface";
    ASSERT_EQ(SetViewHidePoints(view, false), LayoutResult::kDone);
    EXPECT_EQ(DrawnUnits(), shown) << "shown again exactly as before";
    DropView();
  }
}

TEST_F(HidePoints, TheHighlightAndTheTitleBandDrawLettersAloneToo) {
  MakeView(200, 100);
  ASSERT_EQ(Load({{0xDC, 0, "b\x15" "A"}, kPointed[0], kPointed[1]}), LayoutResult::kDone);
  SetViewHidePoints(view, true);
  view->highlightStart = Offset(1);
  view->highlightEnd = static_cast<uint16_t>(Offset(1) + 4);
  std::u16string units = DrawnUnits();
  PaintTitleBand(view);
  for (const TestDrawRecord& r : Drawn(kDrawText)) units += r.units;
  EXPECT_EQ(std::count_if(units.begin(), units.end(), IsMarkUnit), 0);
  bool blue = false;
  for (const TestDrawRecord& r : Drawn(kDrawText)) blue |= r.colour == kBlueColour;
  EXPECT_TRUE(blue) << "the highlight was drawn";
}

}  // namespace

}  // namespace dovrel
