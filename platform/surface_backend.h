#pragma once
#include <string>

#include "platform/surface.h"

// What a kind of surface (the Qt window image, the fixed-metrics test surface)
// implements. The free functions of surface.h keep the selected objects and
// colours and hand each drawing step to the backend with them.

struct Font {
  int height;
  int weight;
  bool underline;
  int fontBase;
  std::u16string face;
  // Filled by a backend when it first uses the font, released with it.
  void* native = nullptr;
  void (*releaseNative)(void*) = nullptr;
};

// A bitmap names its resource; a backend decodes the picture the first time
// it draws it and keeps it with the bitmap, as with a Font's native face.
struct Bitmap {
  uint16_t id;
  const unsigned char* bytes;
  uint32_t size;
  void* native = nullptr;
  void (*releaseNative)(void*) = nullptr;
};

struct Brush {
  Colour colour;
  bool stock;
};

struct Pen {
  Colour colour;
};

struct SurfaceState {
  Font* font = nullptr;
  Brush* brush = nullptr;
  Pen* pen = nullptr;
  Colour textColour = MakeColour(0, 0, 0);
  Colour backgroundColour = MakeColour(255, 255, 255);
  BackgroundMode backgroundMode = kBackgroundOpaque;
};

class SurfaceBackend {
 public:
  virtual ~SurfaceBackend() = default;
  // `font` may be none: the backend's default font then.
  virtual FontMetrics Metrics(Font* font) = 0;
  // Width of all units, and how many fit within maxWidth (maxWidth < 0: no limit).
  virtual int MeasureUnits(Font* font, const char16_t* units, int count, int maxWidth, int* fitCount) = 0;
  // Draws units centred in `cell` (centred) or from its top-left corner.
  virtual void DrawUnits(const SurfaceState& state, const char16_t* units, int count, const PixelRect& cell,
                         bool centred) = 0;
  virtual void Fill(const PixelRect& rect, Colour colour) = 0;
  virtual void Rectangle(const PixelRect& rect, const Pen* pen, const Brush* brush) = 0;
  virtual void CopyBitmapBlock(Bitmap* bitmap, int sourceX, int sourceY, int x, int y) = 0;
  virtual int VerticalPixelsPerInch() = 0;
  virtual std::vector<FontFamily> FontFamilies() = 0;
};

struct Surface {
  SurfaceBackend* backend;
  SurfaceState state;
};
