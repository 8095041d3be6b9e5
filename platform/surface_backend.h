// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <vector>

#include "platform/surface.h"

namespace dovrel {

// What a kind of surface (the Qt window image, the fixed-metrics test surface)
// implements. The free functions of surface.h hand each drawing step to the
// backend with what the call gave.

// A bitmap names its resource; a backend decodes the picture the first time
// it draws it and keeps it with the bitmap.
struct Bitmap {
  uint16_t id;
  const unsigned char* bytes;
  uint32_t size;
  void* native = nullptr;
  void (*releaseNative)(void*) = nullptr;
};

class SurfaceBackend {
 public:
  virtual ~SurfaceBackend() = default;
  virtual std::unique_ptr<Font> MakeFont(FontRequest request) = 0;
  // Draws units centred in `cell` (centred) or from its top-left corner.
  virtual void DrawUnits(const Font& font, Colour colour, const char16_t* units, int count, const PixelRect& cell,
                         bool centred) = 0;
  virtual void Fill(const PixelRect& rect, Colour colour) = 0;
  virtual void Rectangle(const PixelRect& rect, Colour outline, Colour interior) = 0;
  virtual void CopyBitmapBlock(Bitmap* bitmap, int sourceX, int sourceY, int x, int y) = 0;
  virtual int VerticalPixelsPerInch() = 0;
  virtual std::vector<FontFamily> FontFamilies() = 0;
};

struct Surface {
  SurfaceBackend* backend;
};

}  // namespace dovrel
