#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <string>

#include "platform/font_faces_qt.h"
#include "tests/platform_surface/surface_fixture.h"

namespace {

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
    ASSERT_TRUE(found.count(c.family)) << c.family;
    EXPECT_EQ(found[c.family], c.pointedHebrew) << c.family;
  }
}

TEST(FontFamilies, DefaultHebrewFaceIsAReadingFace) {
  EXPECT_EQ(DefaultHebrewFamily(), "Frank Ruehl CLM");
  EXPECT_EQ(InstalledFamilyNamed("dAVID clm"), "David CLM");
  EXPECT_TRUE(InstalledFamilyNamed("David").isEmpty());
}

TEST(SurfaceDpi, OffscreenScreenHas96LogicalPixelsPerInch) {
  SurfacePtr surface = MakeSurface(10, 10);
  EXPECT_EQ(VerticalPixelsPerInch(surface.get()), 96);
}

TEST(FontLifetime, FontCanBeSharedBySurfacesAndDeletedAfterUse) {
  Font* font = CreateSurfaceFont(-18, kFontWeightHeavy, false, u"Ezra SIL", 1488);
  ASSERT_NE(font, nullptr);
  SurfacePtr a = MakeSurface(40, 30);
  SurfacePtr b = MakeSurface(40, 30, 2.0);
  SelectFont(a.get(), font);
  SelectFont(b.get(), font);
  EXPECT_EQ(GetFontMetrics(a.get()).height, GetFontMetrics(b.get()).height);
  EXPECT_EQ(WidthOf(a.get(), u"\u05D0\u05D1"), WidthOf(b.get(), u"\u05D0\u05D1"));
  SelectFont(a.get(), nullptr);
  SelectFont(b.get(), nullptr);
  DeleteSurfaceFont(font);
}

}  // namespace
