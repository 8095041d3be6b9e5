#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Drawing surfaces: what the program draws with. A surface keeps a selected
// font, brush and pen, a text colour, a background colour and a background
// mode; text goes to it exactly in the order of the units given, left to
// right, with no reordering or mirroring. Sizes are logical pixels.

struct Surface;
struct Font;
struct Brush;
struct Pen;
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

enum BackgroundMode { kBackgroundOpaque = 0, kBackgroundTransparent = 1 };
enum StockBrushKind { kWhiteBrush = 0, kBlackBrush = 1 };

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;
constexpr int kFontWeightHeavy = 800;

// Fonts. Height 0 asks for the platform's default size, a negative height a
// character height; an empty or unknown face falls back to an installed
// family with the Hebrew letters and points. `fontBase` is where the text
// drawn with it keeps its Hebrew letters (97, 224 or 1488): the widest
// character is taken over ASCII and those letters alone, so other glyphs of
// the face never widen a first-word column. None when no font can be made.
Font* CreateSurfaceFont(int height, int weight, bool underline, const char16_t* face, int fontBase);
void DeleteSurfaceFont(Font* font);

// Selecting returns what was selected before, which the caller selects back.
Font* SelectFont(Surface* surface, Font* font);
Brush* SelectBrush(Surface* surface, Brush* brush);
Pen* SelectPen(Surface* surface, Pen* pen);

// Metrics of the selected font.
FontMetrics GetFontMetrics(Surface* surface);

// How many of `count` units fit within `maxWidth`, and their width.
void MeasureFit(Surface* surface, const char16_t* units, int count, int maxWidth, int* fitCount, int* fitWidth);
// Width and height of all `count` units.
TextExtent MeasureExtent(Surface* surface, const char16_t* units, int count);

Colour GetTextColour(Surface* surface);
Colour SetTextColour(Surface* surface, Colour colour);
Colour SetBackgroundColour(Surface* surface, Colour colour);
BackgroundMode SetBackgroundMode(Surface* surface, BackgroundMode mode);

// Units on one line, centred horizontally and vertically in `cell`, in the
// text colour; in opaque mode the cell is first filled with the background
// colour. A lone vowel point is drawn alone, centred by its ink.
void DrawTextCentred(Surface* surface, const char16_t* units, int count, const PixelRect& cell);
// Units starting at (x, y), `fill` first filled with the background colour.
void DrawTextAt(Surface* surface, int x, int y, const PixelRect& fill, const char16_t* units, int count);

Brush* GetStockBrush(StockBrushKind kind);
Brush* CreateSolidBrush(Colour colour);
void DeleteBrush(Brush* brush);  // stock brushes are never deleted
Pen* CreateSolidPen(Colour colour);
void DeletePen(Pen* pen);

void FillRect(Surface* surface, const PixelRect& rect, Brush* brush);
// Outline in the selected pen (one pixel inside the rectangle's edges), the
// interior filled with the selected brush.
void DrawRectangle(Surface* surface, const PixelRect& rect);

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
