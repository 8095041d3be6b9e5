// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace dovrel {

// A surface with fixed metrics that records every drawing step, so that tests
// of layout and painting can assert exact figures.
//
// Metrics (defaults; a test may change them at creation):
// - every UTF-16 unit is `unitWidth` (8) pixels wide, except the Hebrew marks
//   U+0591..U+05C7, which take no width;
// - a font is exactly as high as asked (the magnitude of a negative height),
//   `defaultHeight` (16) for height 0;
// - the maximum character width of every font is `maxCharWidth` (8);
// - `pixelsPerInch` (96) vertical pixels per inch; one family, "Test Hebrew", with pointed Hebrew.

struct TestSurfaceMetrics {
  int unitWidth = 8;
  int maxCharWidth = 8;
  int defaultHeight = 16;
  int pixelsPerInch = 96;
};

enum TestDrawKind { kDrawText, kDrawFill, kDrawRectangle, kDrawBitmap };

struct TestDrawRecord {
  TestDrawKind kind = kDrawText;
  PixelRect rect{};         // text cell, filled or outlined rectangle
  std::u16string units;    // text only
  bool centred = false;    // text: centred in the cell, else from its corner
  Colour colour = 0;       // text colour, fill colour, or outline colour
  Colour interior = 0;     // rectangle only
  int fontHeight = 0;      // text: height of the font drawn with
  int fontWeight = 0;
  uint16_t bitmapId = 0;   // bitmap only
};

Surface* CreateTestSurface(const TestSurfaceMetrics& metrics = TestSurfaceMetrics());
void DestroyTestSurface(Surface* surface);

// What was drawn, oldest first, and how often its fonts measured text.
const std::vector<TestDrawRecord>& TestSurfaceRecords(Surface* surface);
int TestSurfaceMeasureCalls(Surface* surface);
void ClearTestSurfaceRecords(Surface* surface);

}  // namespace dovrel
