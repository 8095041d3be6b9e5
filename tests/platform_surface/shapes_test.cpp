// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/image_surface_qt.h"
#include "tests/platform_surface/surface_fixture.h"

namespace dovrel {

namespace {

// Checks, by reading device pixels back, where fills, outlines and text land on an image surface,
// at pixel ratios of 1, 1.5 and 2. Drawing calls take logical coordinates, while the image, its
// size and its ink box are in device pixels, so expected values are scaled by the ratio. Later
// tests cover resizing, bad arguments, saving to PNG and the listener told of changed areas. Most
// tests make their own small surface, which starts out white, so ink means whatever was drawn.
QRgb Rgb(Colour c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

const Colour kRed = MakeColour(255, 0, 0);
const Colour kGreen = MakeColour(0, 160, 0);

TEST(Shapes, FillCoversLeftAndTopButNotRightAndBottomEdges) {
  SurfacePtr surface = MakeSurface(10, 10);
  FillRect(surface.get(), PixelRect{2, 3, 5, 7}, kRed);
  const QImage& image = ImageOfSurface(surface.get());
  // PixelRect holds edges and QRect a corner and a size: 5 - 2 gives 3 columns, 7 - 3 gives 4
  // rows, and the last pixel covered is (4, 6).
  EXPECT_EQ(InkBox(image), QRect(2, 3, 3, 4));
  EXPECT_EQ(image.pixel(2, 3), Rgb(kRed));
  EXPECT_EQ(image.pixel(4, 6), Rgb(kRed));
}

TEST(Shapes, EmptyOrInvertedFillsDrawNothing) {
  SurfacePtr surface = MakeSurface(10, 10);
  // In turn: no width, both sides inverted, and no height.
  for (PixelRect rect : {PixelRect{3, 3, 3, 8}, PixelRect{5, 5, 2, 2}, PixelRect{0, 4, 10, 4}})
    FillRect(surface.get(), rect, kBlack);
  EXPECT_EQ(InkCount(ImageOfSurface(surface.get())), 0);
}

// The outline lies on the rectangle's inner edge: columns left and right - 1,
// rows top and bottom - 1; the interior colour fills the rest.
TEST(Shapes, RectangleOutlinesInsideAndFillsTheInterior) {
  SurfacePtr surface = MakeSurface(12, 12);
  DrawRectangle(surface.get(), PixelRect{2, 2, 8, 7}, kRed, kGreen);
  const QImage& image = ImageOfSurface(surface.get());
  EXPECT_EQ(InkBox(image), QRect(2, 2, 6, 5));
  for (QPoint p : {QPoint(2, 2), QPoint(7, 2), QPoint(2, 6), QPoint(7, 6), QPoint(4, 2), QPoint(7, 4)})
    EXPECT_EQ(image.pixel(p), Rgb(kRed)) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(3, 3), QPoint(6, 5)}) EXPECT_EQ(image.pixel(p), Rgb(kGreen)) << p.x() << "," << p.y();
}

// A one-pixel-high black rectangle is the separator rule.
TEST(Shapes, OnePixelHighRectangleIsARule) {
  SurfacePtr surface = MakeSurface(20, 10);
  // Top is 5 and bottom - 1 is also 5, so both outline rows fall together and no interior is left;
  // the width is 15 - 3 = 12.
  DrawRectangle(surface.get(), PixelRect{3, 5, 15, 6}, kBlack, kBlack);
  EXPECT_EQ(InkBox(ImageOfSurface(surface.get())), QRect(3, 5, 12, 1));
}

TEST(PixelRatio, DoubledImageIsTwiceTheSizeAndEdgesAreCrisp) {
  SurfacePtr surface = MakeSurface(30, 20, 2.0);
  const QImage& image = ImageOfSurface(surface.get());
  EXPECT_EQ(image.size(), QSize(60, 40));
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
  FillRect(surface.get(), PixelRect{1, 2, 4, 5}, kBlack);
  // Logical edges 1, 2, 4, 5 become device edges 2, 4, 8, 10, hence 6 by 6 pixels from (2, 4),
  // with no blended pixel outside them.
  EXPECT_EQ(InkBox(ImageOfSurface(surface.get())), QRect(2, 4, 6, 6));
}

TEST(PixelRatio, FractionalRatioRoundsTheImageToWholeDevicePixels) {
  SurfacePtr surface = MakeSurface(31, 21, 1.5);
  // 31 * 1.5 is 46.5 and 21 * 1.5 is 31.5; both go up to the next whole pixel.
  EXPECT_EQ(ImageOfSurface(surface.get()).size(), QSize(47, 32));
  FillRect(surface.get(), PixelRect{0, 0, 31, 21}, kBlack);
  // The last column and row are only half covered by the logical area, yet must not stay white.
  EXPECT_EQ(InkCount(ImageOfSurface(surface.get())), 47 * 32);
}

TEST(PixelRatio, TextKeepsItsLogicalSizeWithTwiceTheDetail) {
  FontPtr font = MakeFont(-20, "David CLM");
  QRect boxes[2];
  int ink[2];
  QImage detail;
  for (int i = 0; i < 2; ++i) {
    SurfacePtr surface = MakeSurface(80, 40, i + 1.0);
    DrawTextAt(surface.get(), *font, kBlack, 10, 5, u"\u05D0\u05D1", 2);
    boxes[i] = InkBox(ImageOfSurface(surface.get()));
    ink[i] = InkCount(ImageOfSurface(surface.get()));
    // A deep copy, since the surface dies at the end of each pass; after the loop it holds the
    // picture at ratio 2.
    detail = ImageOfSurface(surface.get()).copy();
  }
  EXPECT_NEAR(boxes[1].width(), 2 * boxes[0].width(), 3);
  EXPECT_NEAR(boxes[1].height(), 2 * boxes[0].height(), 3);
  EXPECT_NEAR(boxes[1].left(), 2 * boxes[0].left(), 2);
  // Twice the size is about four times the area; the factor 3 leaves room for edge pixels, which
  // weigh more in the smaller picture.
  EXPECT_GT(ink[1], 3 * ink[0]);
  // Drawn at device resolution, not a single-ratio picture blown up: many
  // 2 x 2 device blocks are not of one colour.
  int mixed = 0;
  for (int y = 0; y + 1 < detail.height(); y += 2)
    for (int x = 0; x + 1 < detail.width(); x += 2) {
      QRgb p = detail.pixel(x, y);
      // Adds at most 1 for each block; a picture enlarged by repeating pixels would leave the
      // total at 0.
      mixed += detail.pixel(x + 1, y) != p || detail.pixel(x, y + 1) != p || detail.pixel(x + 1, y + 1) != p;
    }
  EXPECT_GT(mixed, 20);
}

TEST(Resize, KeepsWhatFitsAndWhitensTheRest) {
  SurfacePtr surface = MakeSurface(10, 10);
  FillRect(surface.get(), PixelRect{0, 0, 10, 10}, kBlack);
  ResizeImageSurface(surface.get(), 20, 6, 2.0);
  const QImage& image = ImageOfSurface(surface.get());
  EXPECT_EQ(image.size(), QSize(40, 12));
  // The old 10 x 10 logical area, cut to the new height of 6, is 20 x 12 device pixels at ratio 2.
  // Device column 25 lies beyond it, in the added part.
  EXPECT_EQ(InkBox(image), QRect(0, 0, 20, 12));
  EXPECT_EQ(image.pixel(25, 5), qRgb(255, 255, 255));
}

TEST(Surface, BadSizesAndRatiosStillGiveAUsableImage) {
  for (double ratio : {0.0, -1.0, 1e9}) {
    SurfacePtr surface = MakeSurface(0, -5, ratio);
    ASSERT_NE(surface, nullptr);
    // Width 0 and height -5 both become 1, and none of these ratios enlarges the image, not even
    // 1e9.
    EXPECT_EQ(ImageOfSurface(surface.get()).size(), QSize(1, 1));
  }
  EXPECT_TRUE(ImageOfSurface(nullptr).isNull());
  EXPECT_FALSE(SaveSurfacePng(nullptr, "/tmp/x.png"));
}

TEST(Surface, SaveReportsAFailedWrite) {
  SurfacePtr surface = MakeSurface(4, 4);
  EXPECT_FALSE(SaveSurfacePng(surface.get(), "/nonexistent-dir/x.png"));
}

TEST(Surface, ListenerHearsEachChangedArea) {
  SurfacePtr surface = MakeSurface(20, 20);
  std::vector<QRect> changes;
  SetSurfaceChangeListener(surface.get(), [&](const QRect& area) { changes.push_back(area); });
  FillRect(surface.get(), PixelRect{1, 2, 5, 9}, kBlack);
  DrawRectangle(surface.get(), PixelRect{3, 3, 6, 6}, kBlack, kWhite);
  // The outline and interior of the rectangle are reported as one change; the count must hold
  // before the entries are indexed.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], QRect(1, 2, 4, 7));
  EXPECT_EQ(changes[1], QRect(3, 3, 3, 3));
  // A null listener ends the reports, so the fill below leaves the count at 2.
  SetSurfaceChangeListener(surface.get(), nullptr);
  FillRect(surface.get(), PixelRect{1, 2, 5, 9}, kWhite);
  EXPECT_EQ(changes.size(), 2u);
}

}  // namespace

}  // namespace dovrel
