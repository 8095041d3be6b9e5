// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"


#include "platform/resources.h"
#include "platform/surface_backend.h"

namespace dovrel {

namespace {

// Hands drawing, measuring and bitmap calls to the surface's backend, and does here what does not
// depend on the kind of surface. Text is cut at its first NUL or at `count`, whichever comes
// first, before it is measured or drawn, so it needs no closing NUL. Bitmaps are made from the
// program's resources and freed here, while the backend copies their blocks.
int UnitsLength(const char16_t* units, int count) {
  int n = 0;
  while (n < count && units[n]) ++n;
  return n;
}

}  // namespace

TextFit Font::Fit(const char16_t* units, int count, int maxWidth) const {
  int n = UnitsLength(units, count);
  int fit = 0;
  // MeasureUnits takes a negative width as no limit, so one is raised to 0 here. This pass is for
  // the count alone; the next measures just the units that fit.
  MeasureUnits(units, n, maxWidth < 0 ? 0 : maxWidth, &fit);
  return TextFit{fit, MeasureUnits(units, fit, -1, nullptr)};
}

TextExtent Font::Extent(const char16_t* units, int count) const {
  return TextExtent{MeasureUnits(units, UnitsLength(units, count), -1, nullptr), Metrics().height};
}

std::unique_ptr<Font> MakeFont(Surface* surface, FontRequest request) { return surface->backend->MakeFont(std::move(request)); }

void DrawTextCentred(Surface* surface, const Font& font, Colour colour, const PixelRect& cell,
                     const char16_t* units, int count) {
  surface->backend->DrawUnits(font, colour, units, UnitsLength(units, count), cell, true);
}

void DrawTextAt(Surface* surface, const Font& font, Colour colour, int x, int y, const char16_t* units, int count) {
  TextExtent extent = font.Extent(units, count);
  // The cell is exactly the text's own extent, so at (10, 5) a text 30 wide and 12 high gets 10,
  // 5, 40, 17.
  PixelRect cell{x, y, x + extent.width, y + extent.height};
  surface->backend->DrawUnits(font, colour, units, UnitsLength(units, count), cell, false);
}

void FillRect(Surface* surface, const PixelRect& rect, Colour colour) { surface->backend->Fill(rect, colour); }

void DrawRectangle(Surface* surface, const PixelRect& rect, Colour outline, Colour interior) {
  surface->backend->Rectangle(rect, outline, interior);
}

Bitmap* LoadBitmapResource(uint16_t id) {
  const ResourceEntry* entry = FindResource(kResourceBitmap, id);
  if (!entry || !entry->bytes || entry->size == 0) return nullptr;
  // The caller owns the result and gives it back through DeleteBitmap.
  return new Bitmap{id, entry->bytes, entry->size};
}

void DeleteBitmap(Bitmap* bitmap) {
  if (!bitmap) return;
  // Must come before the delete, as both the function and its argument are read from the bitmap.
  if (bitmap->releaseNative) bitmap->releaseNative(bitmap->native);
  delete bitmap;
}

void CopyBitmapBlock(Surface* surface, Bitmap* bitmap, int sourceX, int sourceY, int x, int y) {
  // A null bitmap draws nothing, so the result of a failed load can be passed straight in.
  if (bitmap) surface->backend->CopyBitmapBlock(bitmap, sourceX, sourceY, x, y);
}

int VerticalPixelsPerInch(Surface* surface) { return surface->backend->VerticalPixelsPerInch(); }

std::vector<FontFamily> InstalledFontFamilies(Surface* surface) { return surface->backend->FontFamilies(); }

}  // namespace dovrel
