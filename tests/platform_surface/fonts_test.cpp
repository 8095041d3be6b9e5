/*
 * Checks which font families are listed and with what charset, how names are looked up, and that
 * one font serves surfaces of different pixel ratios. The walk over families reports through a
 * plain callback with a context pointer, which the tests use to collect results or count calls.
 * The expected names require those fonts to be installed.
 */
#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <string>

#include "platform/font_faces_qt.h"
#include "tests/platform_surface/surface_fixture.h"

namespace {

// The lambda captures nothing, so it can be a plain function pointer; the map travels through the
// context.
std::map<QString, int> Families(Surface* surface) {
  std::map<QString, int> found;
  EnumerateFontFamilies(
      surface,
      [](const char16_t* face, uint8_t charset, void* context) {
        (*static_cast<std::map<QString, int>*>(context))[QString::fromUtf16(face)] = charset;
        // Nonzero asks for the next family.
        return 1;
      },
      &found);
  return found;
}

TEST(FontFamilies, HebrewCharsetOnlyForFamiliesWithLettersPointsAndForms) {
  SurfacePtr surface = MakeSurface(10, 10);
  std::map<QString, int> found = Families(surface.get());
  struct Case {
    const char* family;
    int charset;
  } cases[] = {
      {"David CLM", kHebrewCharset},   {"Frank Ruehl CLM", kHebrewCharset}, {"Ezra SIL", kHebrewCharset},
      {"DejaVu Sans", kHebrewCharset}, {"Ellinia CLM", 0},  // letters without points
      {"Stam Ashkenaz CLM", 0},                             // empty points, no presentation forms
      {"DejaVu Serif", 0},                                  // no Hebrew at all
  };
  for (const Case& c : cases) {
    // Looked up with count() first, because operator[] would insert a missing family with charset
    // 0 and so satisfy the cases that expect 0.
    ASSERT_TRUE(found.count(c.family)) << c.family;
    EXPECT_EQ(found[c.family], c.charset) << c.family;
  }
}

TEST(FontFamilies, ZeroFromTheCallbackStopsTheWalk) {
  SurfacePtr surface = MakeSurface(10, 10);
  int calls = 0;
  EnumerateFontFamilies(
      surface.get(),
      [](const char16_t*, uint8_t, void* context) {
        ++*static_cast<int*>(context);
        return 0;
      },
      &calls);
  EXPECT_EQ(calls, 1);
}

TEST(FontFamilies, DefaultHebrewFaceIsAReadingFace) {
  EXPECT_EQ(DefaultHebrewFamily(), "Frank Ruehl CLM");
  // Case does not matter, but the whole name must match: "David" alone finds nothing.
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
  // Both surfaces let go of the font before it is deleted.
  SelectFont(a.get(), nullptr);
  SelectFont(b.get(), nullptr);
  DeleteSurfaceFont(font);
}

}  // namespace
