// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_surface.h"

#include <cstdint>
#include <memory>

#include "platform/surface_backend.h"

namespace dovrel {

namespace {

// Fonts measure on their own and may outlive their surface: the count is shared.
class TestFont final : public Font {
 public:
  // The metrics are copied and the counter is shared, so the font needs nothing from its backend
  // later.
  TestFont(FontRequest request, const TestSurfaceMetrics& metrics, std::shared_ptr<int> measureCalls)
      : Font(std::move(request)), metrics_(metrics), measureCalls_(std::move(measureCalls)) {}

  FontMetrics Metrics() const override { return FontMetrics{Height(), metrics_.maxCharWidth}; }

  int Height() const {
    int height = Request().height;
    if (height == 0) return metrics_.defaultHeight;
    // The lowest int has no negative; it is as high as the highest.
    if (height == INT32_MIN) return INT32_MAX;
    // Heights 20 and -20 both give 20.
    return height < 0 ? -height : height;
  }

 protected:
  // Returns the width of the whole run even when it passes maxWidth; fitCount gets the index of
  // the first unit that crosses the limit. Three letters with maxWidth 20 add up to 8, 16, 24, so
  // the fit is 2 and the result 24. A negative maxWidth sets no limit.
  int MeasureUnits(const char16_t* units, int count, int maxWidth, int* fitCount) const override {
    ++*measureCalls_;
    int width = 0;
    int fit = -1;
    for (int i = 0; i < count; ++i) {
      width += UnitWidth(units[i]);
      // Only a strictly greater width ends the fit, so marks after the last fitting letter count
      // too: two letters and a mark fit whole in 16.
      if (fit < 0 && maxWidth >= 0 && width > maxWidth) fit = i;
    }
    if (fitCount) *fitCount = fit < 0 ? count : fit;
    return width;
  }

 private:
  int UnitWidth(char16_t u) const { return (u >= 0x0591 && u <= 0x05C7) ? 0 : metrics_.unitWidth; }

  TestSurfaceMetrics metrics_;
  std::shared_ptr<int> measureCalls_;
};

// Appends a record for each drawing call and paints nothing. The fonts it makes share one counter,
// which adds up their measuring.
class TestBackend : public SurfaceBackend {
 public:
  explicit TestBackend(const TestSurfaceMetrics& metrics) : metrics_(metrics) {}

  std::unique_ptr<Font> MakeFont(FontRequest request) override {
    return std::make_unique<TestFont>(std::move(request), metrics_, measureCalls);
  }

  void DrawUnits(const Font& font, Colour colour, const char16_t* units, int count, const PixelRect& cell,
                 bool centred) override {
    TestDrawRecord r;
    r.kind = kDrawText;
    r.rect = cell;
    r.units.assign(units, units + count);
    r.centred = centred;
    r.colour = colour;
    // Taken from the metrics, so a font requested at height 0 is recorded with the default height,
    // not 0.
    r.fontHeight = font.Metrics().height;
    r.fontWeight = font.Request().weight;
    records.push_back(r);
  }

  void Fill(const PixelRect& rect, Colour colour) override {
    TestDrawRecord r;
    r.kind = kDrawFill;
    r.rect = rect;
    r.colour = colour;
    records.push_back(r);
  }

  void Rectangle(const PixelRect& rect, Colour outline, Colour interior) override {
    TestDrawRecord r;
    r.kind = kDrawRectangle;
    r.rect = rect;
    r.colour = outline;
    r.interior = interior;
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
  std::shared_ptr<int> measureCalls = std::make_shared<int>(0);

 private:
  TestSurfaceMetrics metrics_;
};

// The cast is unchecked: the surface must come from CreateTestSurface.
TestBackend* BackendOf(Surface* surface) { return static_cast<TestBackend*>(surface->backend); }

}  // namespace

Surface* CreateTestSurface(const TestSurfaceMetrics& metrics) {
  auto backend = std::make_unique<TestBackend>(metrics);
  return new Surface{backend.release()};
}

void DestroyTestSurface(Surface* surface) {
  if (!surface) return;
  // The backend goes first, while the surface still holds its pointer.
  delete surface->backend;
  delete surface;
}

// The reference follows later drawing and is valid only until the surface is destroyed.
const std::vector<TestDrawRecord>& TestSurfaceRecords(Surface* surface) { return BackendOf(surface)->records; }

int TestSurfaceMeasureCalls(Surface* surface) { return *BackendOf(surface)->measureCalls; }

void ClearTestSurfaceRecords(Surface* surface) {
  // The counter is zeroed in place, since fonts already made keep pointing to it.
  BackendOf(surface)->records.clear();
  *BackendOf(surface)->measureCalls = 0;
}

}  // namespace dovrel
