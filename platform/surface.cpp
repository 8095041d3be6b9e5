#include "platform/surface.h"

#include <new>

#include "platform/resources.h"
#include "platform/surface_backend.h"

namespace {

Brush g_stockBrushes[] = {{MakeColour(255, 255, 255), true}, {MakeColour(0, 0, 0), true}};

int UnitsLength(const char16_t* units, int count) {
  int n = 0;
  while (n < count && units[n]) ++n;
  return n;
}

}  // namespace

Font* CreateSurfaceFont(int height, int weight, bool underline, const char16_t* face, int fontBase) {
  return new (std::nothrow) Font{height, weight, underline, fontBase, face ? std::u16string(face) : std::u16string()};
}

void DeleteSurfaceFont(Font* font) {
  if (!font) return;
  if (font->releaseNative) font->releaseNative(font->native);
  delete font;
}

Font* SelectFont(Surface* surface, Font* font) {
  Font* previous = surface->state.font;
  surface->state.font = font;
  return previous;
}

Brush* SelectBrush(Surface* surface, Brush* brush) {
  Brush* previous = surface->state.brush;
  surface->state.brush = brush;
  return previous;
}

Pen* SelectPen(Surface* surface, Pen* pen) {
  Pen* previous = surface->state.pen;
  surface->state.pen = pen;
  return previous;
}

FontMetrics GetFontMetrics(Surface* surface) { return surface->backend->Metrics(surface->state.font); }

void MeasureFit(Surface* surface, const char16_t* units, int count, int maxWidth, int* fitCount, int* fitWidth) {
  int n = UnitsLength(units, count);
  int fit = 0;
  surface->backend->MeasureUnits(surface->state.font, units, n, maxWidth < 0 ? 0 : maxWidth, &fit);
  if (fitCount) *fitCount = fit;
  if (fitWidth) *fitWidth = surface->backend->MeasureUnits(surface->state.font, units, fit, -1, nullptr);
}

TextExtent MeasureExtent(Surface* surface, const char16_t* units, int count) {
  int width = surface->backend->MeasureUnits(surface->state.font, units, UnitsLength(units, count), -1, nullptr);
  return TextExtent{width, surface->backend->Metrics(surface->state.font).height};
}

Colour GetTextColour(Surface* surface) { return surface->state.textColour; }

Colour SetTextColour(Surface* surface, Colour colour) {
  Colour previous = surface->state.textColour;
  surface->state.textColour = colour;
  return previous;
}

Colour SetBackgroundColour(Surface* surface, Colour colour) {
  Colour previous = surface->state.backgroundColour;
  surface->state.backgroundColour = colour;
  return previous;
}

BackgroundMode SetBackgroundMode(Surface* surface, BackgroundMode mode) {
  BackgroundMode previous = surface->state.backgroundMode;
  surface->state.backgroundMode = mode;
  return previous;
}

void DrawTextCentred(Surface* surface, const char16_t* units, int count, const PixelRect& cell) {
  if (surface->state.backgroundMode == kBackgroundOpaque) surface->backend->Fill(cell, surface->state.backgroundColour);
  surface->backend->DrawUnits(surface->state, units, UnitsLength(units, count), cell, true);
}

void DrawTextAt(Surface* surface, int x, int y, const PixelRect& fill, const char16_t* units, int count) {
  surface->backend->Fill(fill, surface->state.backgroundColour);
  int n = UnitsLength(units, count);
  int width = surface->backend->MeasureUnits(surface->state.font, units, n, -1, nullptr);
  PixelRect cell{x, y, x + width, y + surface->backend->Metrics(surface->state.font).height};
  surface->backend->DrawUnits(surface->state, units, n, cell, false);
}

Brush* GetStockBrush(StockBrushKind kind) { return &g_stockBrushes[kind]; }

Brush* CreateSolidBrush(Colour colour) { return new (std::nothrow) Brush{colour, false}; }

void DeleteBrush(Brush* brush) {
  if (brush && !brush->stock) delete brush;
}

Pen* CreateSolidPen(Colour colour) { return new (std::nothrow) Pen{colour}; }

void DeletePen(Pen* pen) { delete pen; }

void FillRect(Surface* surface, const PixelRect& rect, Brush* brush) {
  if (brush) surface->backend->Fill(rect, brush->colour);
}

void DrawRectangle(Surface* surface, const PixelRect& rect) {
  surface->backend->Rectangle(rect, surface->state.pen, surface->state.brush);
}

Bitmap* LoadBitmapResource(uint16_t id) {
  const ResourceEntry* entry = FindResource(kResourceBitmap, id);
  if (!entry || !entry->bytes || entry->size == 0) return nullptr;
  return new (std::nothrow) Bitmap{id, entry->bytes, entry->size};
}

void DeleteBitmap(Bitmap* bitmap) {
  if (!bitmap) return;
  if (bitmap->releaseNative) bitmap->releaseNative(bitmap->native);
  delete bitmap;
}

void CopyBitmapBlock(Surface* surface, Bitmap* bitmap, int sourceX, int sourceY, int x, int y) {
  if (bitmap) surface->backend->CopyBitmapBlock(bitmap, sourceX, sourceY, x, y);
}

int VerticalPixelsPerInch(Surface* surface) { return surface->backend->VerticalPixelsPerInch(); }

std::vector<FontFamily> InstalledFontFamilies(Surface* surface) { return surface->backend->FontFamilies(); }
