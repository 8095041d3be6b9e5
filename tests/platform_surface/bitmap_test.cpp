// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/image_surface_qt.h"
#include "platform/raw_pixels.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "tests/platform_surface/surface_fixture.h"

namespace dovrel {

namespace {

// The picture of a 9 x 9 block as rows of '#' (black) and '.' (white).
std::string Rows(const QImage& image, int x, int y) {
  std::string rows;
  for (int r = 0; r < kBitmapBlockSize; ++r) {
    // Only opaque pure black counts as '#'; any other colour, not just white, reads as '.'.
    for (int c = 0; c < kBitmapBlockSize; ++c) rows += image.pixel(x + c, y + r) == qRgb(0, 0, 0) ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

// Bytes as bitmap resource 79, read as the built-in bitmaps are: whether a
// bitmap was made of them, and the picture it holds, when it holds one.
struct Read {
  // Kept apart from picture, because bytes that cannot be decoded still load as a bitmap, one that
  // holds no picture.
  bool loaded = false;
  std::optional<QImage> picture;
};

// Puts a table of one entry in place of the current one, loads from it and restores the old one.
// Entry and table live on the stack, so the old table has to be back before the return; no ASSERT
// in between can leave early.
Read ReadBitmapBytes(const unsigned char* bytes, size_t size) {
  const ResourceEntry entry{kResourceBitmap, 79, bytes, static_cast<uint32_t>(size)};
  const ResourceTable table{&entry, 1};
  const ResourceTable* previous = SetResourceTable(&table);
  Read read;
  Bitmap* bitmap = LoadBitmapResource(79);
  read.loaded = bitmap != nullptr;
  // Copied out while the bitmap still exists, since DeleteBitmap comes next. Undecodable bytes
  // give a null pointer here and leave picture empty.
  if (const QImage* image = ImageOfBitmap(bitmap)) read.picture = *image;
  DeleteBitmap(bitmap);
  SetResourceTable(previous);
  return read;
}

// The resource table is global to the process, so each test starts with the built-in one and the
// earlier table is put back after it. That also covers a test which sets a table of its own and
// leaves it set.
class BitmapTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = SetResourceTable(BuiltInResources()); }
  void TearDown() override { SetResourceTable(previous_); }
  const ResourceTable* previous_ = nullptr;
};

TEST_F(BitmapTest, IndexGlyphsCopyAsNineByNineBlocks) {
  struct Case {
    uint16_t id;
    const char* rows;
  } cases[] = {
      {201, "#########\n#.......#\n#...#...#\n#...#...#\n#.#####.#\n#...#...#\n#...#...#\n#.......#\n#########\n"},
      {202, "#########\n#.......#\n#.......#\n#.......#\n#.#####.#\n#.......#\n#.......#\n#.......#\n#########\n"},
      {203, ".#####...\n.#...##..\n.#...#.#.\n.#...####\n.#.###..#\n.#......#\n.#.####.#\n.#......#\n.########\n"},
  };
  for (const Case& c : cases) {
    Bitmap* bitmap = LoadBitmapResource(c.id);
    ASSERT_NE(bitmap, nullptr) << c.id;
    EXPECT_EQ(ImageOfBitmap(bitmap)->size(), QSize(9, 9));
    SurfacePtr surface = MakeSurface(20, 20);
    // The first pair of numbers is the corner in the bitmap, the second the place on the surface.
    CopyBitmapBlock(surface.get(), bitmap, 0, 0, 6, 4);
    const QImage& image = ImageOfSurface(surface.get());
    EXPECT_EQ(Rows(image, 6, 4), c.rows) << c.id;
    // The ink's box is unchanged by cutting it to the block, so nothing was drawn outside.
    EXPECT_EQ(InkBox(image).intersected(QRect(6, 4, 9, 9)), InkBox(image)) << c.id;
    DeleteBitmap(bitmap);
  }
}

TEST_F(BitmapTest, DoubledSurfaceCopiesEachPixelAsASharpTwoByTwo) {
  Bitmap* bitmap = LoadBitmapResource(201);
  ASSERT_NE(bitmap, nullptr);
  SurfacePtr surface = MakeSurface(20, 20, 2.0);
  CopyBitmapBlock(surface.get(), bitmap, 0, 0, 3, 3);
  const QImage& image = ImageOfSurface(surface.get());
  // At scale 2 the place 3 becomes pixel 6 and the nine pixels become 18.
  EXPECT_EQ(InkBox(image), QRect(6, 6, 18, 18));
  for (int y = 6; y < 24; ++y)
    for (int x = 6; x < 24; ++x) {
      // The mask drops alpha, leaving the colour. Smooth scaling would show as greys between black
      // and white.
      QRgb p = image.pixel(x, y) & 0xffffff;
      ASSERT_TRUE(p == 0 || p == 0xffffff) << x << "," << y;
    }
  DeleteBitmap(bitmap);
}

TEST_F(BitmapTest, BlockReachingPastTheBitmapCopiesOnlyWhatExists) {
  Bitmap* bitmap = LoadBitmapResource(201);
  ASSERT_NE(bitmap, nullptr);
  SurfacePtr surface = MakeSurface(20, 20);
  CopyBitmapBlock(surface.get(), bitmap, 5, 5, 2, 2);
  // From (5, 5) a 9 x 9 bitmap has 9 - 5 = 4 pixels left each way, so the ink is 4 x 4 at (2, 2).
  EXPECT_EQ(InkBox(ImageOfSurface(surface.get())), QRect(2, 2, 4, 4));
  // This corner lies wholly outside the bitmap: nothing is copied, and the ink stays as the first
  // copy left it.
  CopyBitmapBlock(surface.get(), bitmap, 100, -50, 2, 2);
  EXPECT_EQ(InkBox(ImageOfSurface(surface.get())), QRect(2, 2, 4, 4));
  DeleteBitmap(bitmap);
}

TEST_F(BitmapTest, MissingResourceGivesNoneAndUndecodableDataCopiesNothing) {
  EXPECT_EQ(LoadBitmapResource(9999), nullptr);
  static const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  // Static, like the table, because they stay installed until TearDown, after this body has
  // returned.
  static const ResourceEntry entries[] = {{kResourceBitmap, 77, junk, sizeof junk}, {kResourceBitmap, 78, junk, 0}};
  static const ResourceTable table{entries, 2};
  SetResourceTable(&table);
  // A resource of no bytes is treated like a missing one, whereas bytes that make no sense still
  // give a bitmap.
  EXPECT_EQ(LoadBitmapResource(78), nullptr);
  Bitmap* junkBitmap = LoadBitmapResource(77);
  ASSERT_NE(junkBitmap, nullptr);
  EXPECT_EQ(ImageOfBitmap(junkBitmap), nullptr);
  SurfacePtr surface = MakeSurface(20, 20);
  CopyBitmapBlock(surface.get(), junkBitmap, 0, 0, 0, 0);
  // No bitmap at all is allowed too, both here and in DeleteBitmap below.
  CopyBitmapBlock(surface.get(), nullptr, 0, 0, 0, 0);
  EXPECT_EQ(InkCount(ImageOfSurface(surface.get())), 0);
  DeleteBitmap(junkBitmap);
  DeleteBitmap(nullptr);
}

// The XPM reader takes as many strings as the header asks for: a picture
// cut short, or a header that is no figures, reads as none.
TEST_F(BitmapTest, XpmShortOfItsHeaderReadsAsNone) {
  // The header's figures are width, height, colours and characters per pixel. The first case keeps
  // to them with two colours and two rows; the others each break one thing.
  struct Case {
    const char* text;
    bool reads;
  } cases[] = {
      {"/* XPM */ {\"2 2 2 1\", \". c #FFFFFF\", \"# c #000000\", \".#\", \"#.\"};", true},
      {"/* XPM */ {\"2 2 2 1\", \". c #FFFFFF\", \"# c #000000\", \".#\"};", false},
      {"/* XPM */ {\"2 9999999999 2 1\", \". c #FFFFFF\", \"# c #000000\", \".#\", \"#.\"};", false},
      {"/* XPM */ {\"2 2 -2 1\", \". c #FFFFFF\", \"# c #000000\", \".#\", \"#.\"};", false},
      {"/* XPM */ {\"2 2 2 1\", \". c #FFFFFF\", \"# c #000000\", \".#\", \"#.", false},
      {"/* XPM */ {\"two 2 2 1\"};", false},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    const Read read = ReadBitmapBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // True even for the broken texts, as the failure to decode shows only in the missing picture.
    ASSERT_TRUE(read.loaded) << c.text;
    EXPECT_EQ(read.picture.has_value(), c.reads) << c.text;
    if (read.picture) {
      // The top row is ".#", so the pixel at x = 1 is the black one.
      EXPECT_EQ(read.picture->pixel(1, 0), qRgb(0, 0, 0)) << c.text;
    }
  }
}

// Raw pixels read as they are, alpha and all, and only when the header's
// size is the size of what follows it.
TEST_F(BitmapTest, RawPixelsReadWhenTheirSizeIsTheirHeaders) {
  // Builds magic, width, height and pixels, each number with its lowest byte first, so a width of
  // 2 is 02 00 00 00. It does not compare the pixels with the sides, which lets the cases below
  // disagree with their headers.
  auto raw = [](uint32_t width, uint32_t height, std::vector<uint32_t> pixels) {
    std::vector<unsigned char> bytes(kRawPixelsMagic, kRawPixelsMagic + sizeof kRawPixelsMagic);
    for (uint32_t value : {width, height})
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
    for (uint32_t value : pixels)
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
    return bytes;
  };
  const uint32_t halfRed = qRgba(255, 0, 0, 128), blue = qRgb(0, 0, 255);
  // For the wrapping case, 0x10000 times 0x10000 is 2 to the 32nd, which is 0 in 32 bits and would
  // agree with the absence of pixels. The size has to be worked out more widely or the sides
  // checked first.
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    bool reads;
  } cases[] = {
      {"two pixels", raw(2, 1, {halfRed, blue}), true},
      {"a pixel short", raw(2, 1, {halfRed}), false},
      {"a pixel over", raw(1, 1, {halfRed, blue}), false},
      {"no width", raw(0, 1, {}), false},
      {"a side past the longest", raw(kRawPixelsLongestSide + 1, 1, std::vector<uint32_t>(kRawPixelsLongestSide + 1)),
       false},
      {"sides whose product wraps", raw(0x10000, 0x10000, {}), false},
      {"the magic alone", std::vector<unsigned char>(kRawPixelsMagic, kRawPixelsMagic + sizeof kRawPixelsMagic),
       false},
  };
  for (const Case& c : cases) {
    const Read read = ReadBitmapBytes(c.bytes.data(), c.bytes.size());
    ASSERT_TRUE(read.loaded) << c.what;
    EXPECT_EQ(read.picture.has_value(), c.reads) << c.what;
    if (read.picture) {
      QImage expected(2, 1, QImage::Format_ARGB32);
      expected.setPixel(0, 0, halfRed);
      expected.setPixel(1, 0, blue);
      // The expected picture is converted to the format that was read, so the test compares
      // pixels, alpha included, without fixing the format.
      EXPECT_EQ(*read.picture, expected.convertToFormat(read.picture->format())) << c.what;
    }
  }
}

}  // namespace

}  // namespace dovrel
