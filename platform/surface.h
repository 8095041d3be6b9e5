// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dovrel {

// Drawing surfaces: what the program draws with, a canvas that keeps no
// state between calls: each call takes its font, colours and rectangle.
// Text goes to it exactly in the order of the units given, left to right,
// with no reordering or mirroring. Sizes are logical pixels.

struct Surface;
struct Bitmap;

// Red, green and blue in the low three bytes: red lowest.
using Colour = uint32_t;
constexpr Colour MakeColour(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) | (static_cast<Colour>(blue) << 16);
}
constexpr uint8_t RedOf(Colour c) { return c & 0xff; }
constexpr uint8_t GreenOf(Colour c) { return (c >> 8) & 0xff; }
constexpr uint8_t BlueOf(Colour c) { return (c >> 16) & 0xff; }

struct PixelRect {
  int32_t left, top, right, bottom;
};

struct FontMetrics {
  int32_t height;
  int32_t maxCharWidth;
};

struct TextExtent {
  int32_t width;
  int32_t height;
};

// How many units fit within a width, and their width.
struct TextFit {
  int32_t count;
  int32_t width;
};

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;
constexpr int kFontWeightHeavy = 800;

// What a font is made from. Height 0 asks for the platform's default size, a
// negative height a character height; an empty or unknown face falls back to
// an installed family with the Hebrew letters and points. `fontBase` is where
// the text drawn with it keeps its Hebrew letters (97, 224 or 1488): the
// widest character is taken over ASCII and those letters alone, so other
// glyphs of the face never widen a first-word column.
struct FontRequest {
  int height = 0;
  int weight = kFontWeightNormal;
  bool underline = false;
  std::u16string face;
  int fontBase = 1488;
};

// A font as a kind of surface makes it: it measures with metrics of its own,
// and the surfaces of that kind draw with it.
class Font {
 public:
  virtual ~Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontRequest& Request() const { return request_; }
  virtual FontMetrics Metrics() const = 0;
  // How many of `count` units (up to a NUL) fit within `maxWidth`, and their width.
  TextFit Fit(const char16_t* units, int count, int maxWidth) const;
  // Width of all `count` units (up to a NUL), and the font's height.
  TextExtent Extent(const char16_t* units, int count) const;

 protected:
  explicit Font(FontRequest request) : request_(std::move(request)) {}
  // Width of all units; how many fit within maxWidth (negative: no limit).
  virtual int MeasureUnits(const char16_t* units, int count, int maxWidth, int* fitCount) const = 0;

 private:
  FontRequest request_;
};

// A font for the surface and those of its kind.
std::unique_ptr<Font> MakeFont(Surface* surface, FontRequest request);

// Units on one line in `colour`, centred horizontally and vertically in
// `cell`. A lone vowel point is drawn alone, centred by its ink.
void DrawTextCentred(Surface* surface, const Font& font, Colour colour, const PixelRect& cell,
                     const char16_t* units, int count);
// Units in `colour` with their cell's top left at (x, y).
void DrawTextAt(Surface* surface, const Font& font, Colour colour, int x, int y, const char16_t* units, int count);

void FillRect(Surface* surface, const PixelRect& rect, Colour colour);
// An outline one pixel inside the rectangle's edges, the interior filled.
void DrawRectangle(Surface* surface, const PixelRect& rect, Colour outline, Colour interior);

// Bitmaps of the program's resources: none when there is no such resource or
// it is empty. A picture that cannot be decoded draws nothing. Copying takes
// a 9 x 9 block.
Bitmap* LoadBitmapResource(uint16_t id);
void DeleteBitmap(Bitmap* bitmap);
constexpr int kBitmapBlockSize = 9;
void CopyBitmapBlock(Surface* surface, Bitmap* bitmap, int sourceX, int sourceY, int x, int y);

int VerticalPixelsPerInch(Surface* surface);

struct FontFamily {
  std::u16string name;
  bool pointedHebrew;  // has the Hebrew letters, the points and their presentation forms
};

// The installed families, in the order the platform lists them.
std::vector<FontFamily> InstalledFontFamilies(Surface* surface);

}  // namespace dovrel
