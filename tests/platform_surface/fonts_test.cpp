// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <string>

#include "platform/font_faces_qt.h"
#include "platform/image_surface_qt.h"
#include "tests/platform_surface/surface_fixture.h"

namespace dovrel {

namespace {

// Checks which installed font families count as able to show pointed Hebrew, how a family name is
// looked up, the offscreen vertical resolution, and that a font stays usable once its surface is
// gone. The family test flattens the installed list into a map from name to flag, so a name listed
// twice keeps the flag of its last entry. Named families must be installed for the checks to hold.
std::map<QString, bool> Families(Surface* surface) {
  std::map<QString, bool> found;
  for (const FontFamily& family : InstalledFontFamilies(surface))
    found[QString::fromStdU16String(family.name)] = family.pointedHebrew;
  return found;
}

TEST(FontFamilies, PointedHebrewOnlyForFamiliesWithLettersPointsAndForms) {
  SurfacePtr surface = MakeSurface(10, 10);
  std::map<QString, bool> found = Families(surface.get());
  struct Case {
    const char* family;
    bool pointedHebrew;
  } cases[] = {
      {"David CLM", true},   {"Frank Ruehl CLM", true}, {"Ezra SIL", true},
      {"DejaVu Sans", true}, {"Ellinia CLM", false},  // letters without points
      {"Stam Ashkenaz CLM", false},                   // empty points, no presentation forms
      {"DejaVu Serif", false},                        // no Hebrew at all
  };
  for (const Case& c : cases) {
    // Stops here for a family that is not installed: operator[] below would insert it as false,
    // and the false cases would pass without testing anything.
    ASSERT_TRUE(found.count(c.family)) << c.family;
    EXPECT_EQ(found[c.family], c.pointedHebrew) << c.family;
  }
}

TEST(FontFamilies, DefaultHebrewFaceIsAReadingFace) {
  EXPECT_EQ(DefaultHebrewFamily(), "Frank Ruehl CLM");
  EXPECT_EQ(InstalledFamilyNamed("dAVID clm"), "David CLM");
  // "David" is only the start of the installed "David CLM", so a partial name must not match,
  // while a difference of case may.
  EXPECT_TRUE(InstalledFamilyNamed("David").isEmpty());
}

TEST(SurfaceDpi, OffscreenScreenHas96LogicalPixelsPerInch) {
  SurfacePtr surface = MakeSurface(10, 10);
  EXPECT_EQ(VerticalPixelsPerInch(surface.get()), 96);
}

// A font belongs to the kind of surface, not to the one that made it: it
// outlives that one and draws on any other of its kind alike.
TEST(FontLifetime, FontOutlivesItsSurfaceAndDrawsOnOthersOfItsKind) {
  SurfacePtr maker = MakeSurface(40, 30);
  FontPtr font = MakeFont(maker.get(), FontRequest{-18, kFontWeightHeavy, false, u"Ezra SIL", 1488});
  FontPtr same = MakeFont(-18, "Ezra SIL", kFontWeightHeavy);
  // The surface goes before the font is first measured or drawn with, so nothing asked below can
  // lean on it.
  maker.reset();
  EXPECT_EQ(font->Metrics().height, same->Metrics().height);
  EXPECT_EQ(WidthOf(*font, u"\u05D0\u05D1"), WidthOf(*same, u"\u05D0\u05D1"));
  for (double ratio : {1.0, 2.0}) {
    SurfacePtr a = MakeSurface(40, 30, ratio);
    SurfacePtr b = MakeSurface(40, 30, ratio);
    DrawTextAt(a.get(), *font, kBlack, 5, 5, u"\u05D0\u05D1", 2);
    DrawTextAt(b.get(), *same, kBlack, 5, 5, u"\u05D0\u05D1", 2);
    // Two blank images would compare equal, so the ink is checked first.
    EXPECT_GT(InkCount(ImageOfSurface(a.get())), 20);
    EXPECT_EQ(ImageOfSurface(a.get()), ImageOfSurface(b.get())) << ratio;
  }
}

}  // namespace

}  // namespace dovrel
