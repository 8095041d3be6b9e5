// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/font_faces_qt.h"
#include "platform/image_surface_qt.h"
#include "tests/platform_surface/surface_fixture.h"

namespace dovrel {

namespace {

const QStringList kHebrewFamilies = {"Frank Ruehl CLM", "David CLM", "DejaVu Sans", "Ezra SIL"};

// The image of a run equals the images of its units drawn one by one, each
// where the one before it ended: exactly the given order, nothing reordered
// or mirrored, no shaping between neighbours.
TEST(TextOrder, RunIsItsUnitsSideBySideInTheGivenOrder) {
  const std::u16string runs[] = {u"\u05D0\u05D1", u"\u05D1\u05D0", u"(\u05D0)", u"a\u05D2[", u"12\u05D3"};
  for (const QString& family : kHebrewFamilies) {
    FontPtr font = MakeFont(-20, family);
    for (const std::u16string& run : runs) {
      SurfacePtr pieces = MakeSurface(120, 40);
      int x = 10;
      for (char16_t unit : run) {
        DrawTextAt(pieces.get(), *font, kBlack, x, 5, &unit, 1);
        x += WidthOf(*font, std::u16string(1, unit));
      }
      QImage whole = RenderAt(font.get(), run, 10, 5);
      EXPECT_EQ(whole, ImageOfSurface(pieces.get())) << family.toStdString() << " run of " << run.size();
      EXPECT_GT(InkCount(whole), 20);
    }
  }
}

TEST(TextOrder, FirstUnitIsDrawnAtTheLeft) {
  FontPtr font = MakeFont(-24, "David CLM");
  QImage alefBet = RenderAt(font.get(), u"\u05D0\u05D1", 0, 5);
  QImage alef = RenderAt(font.get(), u"\u05D0", 0, 5);
  QImage bet = RenderAt(font.get(), u"\u05D1", 0, 5);
  QRect left = InkBox(alef);
  // The left part of the pair is the alef, not the bet.
  EXPECT_EQ(alefBet.copy(left), alef.copy(left));
  // Guards the check above: were the two letters alike inside this box, matching the alef would
  // prove nothing about order.
  EXPECT_NE(alefBet.copy(left), bet.copy(left));
}

// A point drawn alone in its letter's cell: only the point's own ink (no
// dotted circle), centred on the cell, below the letter for qamats.
TEST(LonePoint, DrawsOnlyThePointCentredInTheCell) {
  for (const QString& family : kHebrewFamilies) {
    FontPtr font = MakeFont(-24, family);
    SurfacePtr surface = MakeSurface(100, 60);
    const char16_t bet = 0x05D1, qamats = 0x05B8;
    int width = WidthOf(*font, u"\u05D1");
    PixelRect cell{30, 10, 30 + width, 10 + font->Metrics().height};
    DrawTextCentred(surface.get(), *font, kBlack, cell, &qamats, 1);
    QImage point = ImageOfSurface(surface.get()).copy();
    DrawTextCentred(surface.get(), *font, kBlack, cell, &bet, 1);
    QRect letterInk = InkBox(RenderAt(font.get(), u"\u05D1", cell.left, cell.top, 100, 60));
    QRect pointInk = InkBox(point);

    ASSERT_FALSE(pointInk.isEmpty()) << family.toStdString();
    EXPECT_LT(pointInk.width(), width * 2 / 3) << family.toStdString();
    EXPECT_LT(pointInk.height(), 8) << family.toStdString();
    EXPECT_LT(InkCount(point), 40) << family.toStdString();
    EXPECT_GE(pointInk.top(), letterInk.bottom() - 1) << family.toStdString();
    double centre = (pointInk.left() + pointInk.right() + 1) / 2.0;
    EXPECT_NEAR(centre, (cell.left + cell.right) / 2.0, 1.5) << family.toStdString();
  }
}

// In a run a point belongs to the letter after it, as the display conversion
// puts it: point, then letter.
TEST(PointInRun, SitsUnderTheLetterThatFollowsIt) {
  FontPtr font = MakeFont(-24, "Frank Ruehl CLM");
  int alef = WidthOf(*font, u"\u05D0");
  int bet = WidthOf(*font, u"\u05D1");
  QImage pointed = RenderAt(font.get(), u"\u05D0\u05B8\u05D1", 10, 5);
  QImage plain = RenderAt(font.get(), u"\u05D0\u05D1", 10, 5);
  QRect below(0, InkBox(plain).bottom() + 1, pointed.width(), pointed.height());
  QRect point = InkBox(pointed, below);
  ASSERT_FALSE(point.isEmpty());
  EXPECT_GE(point.left(), 10 + alef);
  EXPECT_LE(point.right(), 10 + alef + bet);
}

TEST(Precomposed, FormMissingFromTheFaceIsDrawnAsLetterAndMarks) {
  FontPtr lacking = MakeFont(-30, "Stam Ashkenaz CLM");
  for (char16_t form : {u'\uFB31', u'\uFB2A', u'\uFB4B'}) {
    QImage composed = RenderAt(lacking.get(), std::u16string(1, form), 10, 5);
    // Canonical decomposition puts the base letter first, so U+FB31 gives U+05D1 and U+FB2A gives
    // U+05E9.
    char16_t letter = QString(QChar(form)).normalized(QString::NormalizationForm_D).at(0).unicode();
    QImage bare = RenderAt(lacking.get(), std::u16string(1, letter), 10, 5);
    // More ink than the bare letter means the mark was drawn too; the next check makes sure that
    // the bare letter is not blank.
    EXPECT_GT(InkCount(composed), InkCount(bare)) << std::hex << int(form);
    EXPECT_GT(InkCount(bare), 30) << std::hex << int(form);
  }
}

// The dots are borrowed from another family, whose glyphs stand where that
// family's shaping would move them from: drawn as they stand they sink into
// the arms of this face's shin. Each dot shows whole above the letter.
TEST(Precomposed, DotsOfShinAndSinStandOnOppositeShouldersAboveTheLetter) {
  for (int height : {-24, -40, -60}) {
    FontPtr lacking = MakeFont(height, "Ellinia CLM");
    QImage plain = RenderAt(lacking.get(), u"\u05E9", 10, 30, 120, 110);
    // Covers the rows from 0 up to the one just above the plain letter's ink, so a dot that sinks
    // into the letter loses pixels here.
    QRect above(0, 0, 120, InkBox(plain).top());
    QImage shin = RenderAt(lacking.get(), u"\uFB2A", 10, 30, 120, 110);
    QImage sin = RenderAt(lacking.get(), u"\uFB2B", 10, 30, 120, 110);
    QRect shinDot = InkBox(shin, above), sinDot = InkBox(sin, above);
    ASSERT_FALSE(shinDot.isEmpty()) << height;
    ASSERT_FALSE(sinDot.isEmpty()) << height;
    double middle = (InkBox(plain).left() + InkBox(plain).right()) / 2.0;
    EXPECT_GT(shinDot.left(), middle) << height;
    EXPECT_LT(sinDot.right(), middle) << height;
    // The dot drawn alone sets the expected ink for both forms. A tenth may be missing: a dot of
    // 25 pixels asks for at least 22 above the letter.
    int dot = InkCount(RenderAt(lacking.get(), u"\u05C1", 10, 30, 120, 110));
    EXPECT_GE(InkCount(shin, above), dot * 9 / 10) << height;
    EXPECT_GE(InkCount(sin, above), dot * 9 / 10) << height;
  }
}

// An empty or unknown face gives the default Hebrew face; a face without
// points borrows them, so no point is lost.
TEST(FaceFallback, EmptyAndUnknownNamesDrawInTheDefaultHebrewFace) {
  FontPtr chosen = MakeFont(-20, DefaultHebrewFamily());
  QImage expected = RenderAt(chosen.get(), u"\u05B8\u05D0\uFB31", 10, 5);
  // A null name, an unknown one and a lower-case one must each match the default family's image
  // pixel for pixel.
  for (const QString& face : {QString(), QString("No Such Face 12"), QString("frank ruehl clm")}) {
    FontPtr font = MakeFont(-20, face);
    EXPECT_EQ(RenderAt(font.get(), u"\u05B8\u05D0\uFB31", 10, 5), expected) << face.toStdString();
  }
  EXPECT_TRUE(IsHebrewCapableFamily(DefaultHebrewFamily()));
}

TEST(FaceFallback, FaceWithoutPointsBorrowsThem) {
  FontPtr font = MakeFont(-24, "Yehuda CLM");
  EXPECT_GT(InkCount(RenderAt(font.get(), u"\u05B8", 20, 5)), 3);
  // This point is a single dot, hence the lower threshold than for the qamats above.
  EXPECT_GT(InkCount(RenderAt(font.get(), u"\u05B4", 20, 5)), 1);
}

// Text goes on in the colour of its call, over what is there; the call
// after it, in another colour, leaves it as it was.
TEST(TextColours, EachCallDrawsInItsOwnColourOverWhatIsThere) {
  FontPtr font = MakeFont(-20, "David CLM");
  SurfacePtr surface = MakeSurface(90, 40);
  FillRect(surface.get(), PixelRect{5, 5, 85, 35}, MakeColour(255, 255, 0));
  const char16_t alef = 0x05D0;
  DrawTextCentred(surface.get(), *font, MakeColour(255, 0, 0), PixelRect{5, 5, 45, 35}, &alef, 1);
  DrawTextCentred(surface.get(), *font, MakeColour(0, 0, 255), PixelRect{45, 5, 85, 35}, &alef, 1);
  const QImage& image = ImageOfSurface(surface.get());
  EXPECT_EQ(image.pixel(6, 6), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
  auto count = [&](QRgb colour, int left, int right) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = left; x < right; ++x) n += image.pixel(x, y) == colour;
    return n;
  };
  EXPECT_GT(count(qRgb(255, 0, 0), 5, 45), 5);
  EXPECT_EQ(count(qRgb(255, 0, 0), 45, 90), 0);
  EXPECT_GT(count(qRgb(0, 0, 255), 45, 85), 5);
}

// From its corner, text stands where the same text centred in a cell of
// exactly its extent stands.
TEST(TextPlace, DrawAtPutsTheTextsCellAtTheCorner) {
  FontPtr font = MakeFont(-20, "David CLM");
  const std::u16string text = u"\u05D1\u05B8\u05D2";
  TextExtent extent = font->Extent(text.data(), 3);
  SurfacePtr centred = MakeSurface(80, 40);
  DrawTextCentred(centred.get(), *font, kBlack, PixelRect{30, 10, 30 + extent.width, 10 + extent.height}, text.data(),
                  3);
  EXPECT_EQ(RenderAt(font.get(), text, 30, 10, 80, 40), ImageOfSurface(centred.get()));
  EXPECT_GT(InkCount(ImageOfSurface(centred.get()), QRect(30, 10, extent.width, extent.height)), 10);
}

TEST(Underline, RunsTheWidthOfTheText) {
  FontPtr plain = MakeFont(-20, "David CLM");
  FontPtr underlined = MakeFont(-20, "David CLM", kFontWeightNormal, true);
  const std::u16string text = u"\u05D0\u05D1\u05D2";
  QImage with = RenderAt(underlined.get(), text, 10, 5);
  QImage without = RenderAt(plain.get(), text, 10, 5);
  QRect extra = InkBox(with, QRect(0, InkBox(without).bottom() + 1, 120, 40));
  ASSERT_FALSE(extra.isEmpty());
  EXPECT_EQ(extra.left(), 10);
  EXPECT_EQ(extra.right(), 10 + WidthOf(*plain, text) - 1);
}

TEST(Weight, BoldDrawsMoreInk) {
  FontPtr normal = MakeFont(-24, "DejaVu Sans");
  FontPtr bold = MakeFont(-24, "DejaVu Sans", kFontWeightBold);
  const std::u16string text = u"\u05D0\u05D1\u05D2";
  // Bold must exceed the normal ink by more than a tenth: 200 pixels ask for at least 221.
  EXPECT_GT(InkCount(RenderAt(bold.get(), text, 5, 5)), InkCount(RenderAt(normal.get(), text, 5, 5)) * 11 / 10);
}

}  // namespace

}  // namespace dovrel
