#include "tests/support/test_surface.h"

#include <cstdint>
#include <new>

#include "platform/surface_backend.h"

namespace {

class TestBackend : public SurfaceBackend {
 public:
  explicit TestBackend(const TestSurfaceMetrics& metrics) : metrics_(metrics) {}

  FontMetrics Metrics(Font* font) override { return FontMetrics{HeightOf(font), metrics_.maxCharWidth}; }

  int MeasureUnits(Font*, const char16_t* units, int count, int maxWidth, int* fitCount) override {
    ++measureCalls;
    int width = 0;
    int fit = -1;
    for (int i = 0; i < count; ++i) {
      width += UnitWidth(units[i]);
      if (fit < 0 && maxWidth >= 0 && width > maxWidth) fit = i;
    }
    if (fitCount) *fitCount = fit < 0 ? count : fit;
    return width;
  }

  void DrawUnits(const SurfaceState& state, const char16_t* units, int count, const PixelRect& cell,
                 bool centred) override {
    TestDrawRecord r;
    r.kind = kDrawText;
    r.rect = cell;
    r.units.assign(units, units + count);
    r.centred = centred;
    r.colour = state.textColour;
    r.background = state.backgroundColour;
    r.mode = state.backgroundMode;
    r.fontHeight = HeightOf(state.font);
    r.fontWeight = state.font ? state.font->weight : kFontWeightNormal;
    records.push_back(r);
  }

  void Fill(const PixelRect& rect, Colour colour) override {
    TestDrawRecord r;
    r.kind = kDrawFill;
    r.rect = rect;
    r.colour = colour;
    records.push_back(r);
  }

  void Rectangle(const PixelRect& rect, const Pen* pen, const Brush* brush) override {
    TestDrawRecord r;
    r.kind = kDrawRectangle;
    r.rect = rect;
    r.hasPen = pen != nullptr;
    r.hasBrush = brush != nullptr;
    r.colour = pen ? pen->colour : 0;
    r.background = brush ? brush->colour : 0;
    records.push_back(r);
  }

  void CopyBitmapBlock(Bitmap* bitmap, int, int, int x, int y) override {
    TestDrawRecord r;
    r.kind = kDrawBitmap;
    r.bitmapId = bitmap->id;
    r.rect = PixelRect{x, y, x + kBitmapBlockSize, y + kBitmapBlockSize};
    records.push_back(r);
  }

  int VerticalPixelsPerInch() override { return metrics_.pixelsPerInch; }

  std::vector<FontFamily> FontFamilies() override { return {FontFamily{u"Test Hebrew", true}}; }

  std::vector<TestDrawRecord> records;
  int measureCalls = 0;

 private:
  int HeightOf(const Font* font) const {
    if (!font || font->height == 0) return metrics_.defaultHeight;
    // The lowest int has no negative; it is as high as the highest.
    if (font->height == INT32_MIN) return INT32_MAX;
    return font->height < 0 ? -font->height : font->height;
  }
  int UnitWidth(char16_t u) const { return (u >= 0x0591 && u <= 0x05C7) ? 0 : metrics_.unitWidth; }

  TestSurfaceMetrics metrics_;
};

TestBackend* BackendOf(Surface* surface) { return static_cast<TestBackend*>(surface->backend); }

}  // namespace

Surface* CreateTestSurface(const TestSurfaceMetrics& metrics) {
  auto* backend = new (std::nothrow) TestBackend(metrics);
  if (!backend) return nullptr;
  auto* surface = new (std::nothrow) Surface{backend, SurfaceState{}};
  if (!surface) delete backend;
  return surface;
}

void DestroyTestSurface(Surface* surface) {
  if (!surface) return;
  delete surface->backend;
  delete surface;
}

const std::vector<TestDrawRecord>& TestSurfaceRecords(Surface* surface) { return BackendOf(surface)->records; }

int TestSurfaceMeasureCalls(Surface* surface) { return BackendOf(surface)->measureCalls; }

void ClearTestSurfaceRecords(Surface* surface) {
  BackendOf(surface)->records.clear();
  BackendOf(surface)->measureCalls = 0;
}
