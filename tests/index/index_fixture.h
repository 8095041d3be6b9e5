// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "index/index_list.h"
#include "platform/surface_backend.h"
#include "tests/support/test_surface.h"

namespace dovrel {

// Index records for the tests. Lower-case ASCII letters are Hebrew letters in
// the internal code, 8 pixels wide on the test surface; texts are given in
// stored order (reading order reversed).
struct Entry {
  uint16_t key;
  uint8_t style;
  uint8_t level;
  std::string text;
};

inline std::vector<uint8_t> IndexBytes(const std::vector<Entry>& entries, bool endMarker = true) {
  std::vector<uint8_t> bytes;
  for (const Entry& e : entries) {
    bytes.insert(bytes.end(), {static_cast<uint8_t>(e.key & 0xFF), static_cast<uint8_t>(e.key >> 8), e.style, e.level});
    bytes.insert(bytes.end(), e.text.begin(), e.text.end());
    bytes.push_back(0);
  }
  if (endMarker) bytes.insert(bytes.end(), 5, 0);
  return bytes;
}

inline IndexData IndexOf(const std::vector<Entry>& entries) { return IndexData{IndexBytes(entries)}; }

// A list on the fixed-metrics surface with fonts of base size 16 (rows 16
// pixels high) and stand-in glyphs that the surface records by number.
class IndexListTest : public ::testing::Test {
 protected:
  void SetUp() override { surface = CreateTestSurface(); }
  void TearDown() override {
    made.reset();
    DestroyTestSurface(surface);
  }
  // An empty list 240 wide and 320 high with the fixture's font and glyphs.
  void MakeEmpty(int width = 240, int height = 320) {
    PixelRect rect{0, 0, width, height};
    FontDescription font{};
    font.size = 16;
    font.fontBase = 1488;
    made = CreateIndexList(surface, &rect, font, glyphTable);
    list = made.get();
    ASSERT_NE(list, nullptr);
  }
  void Make(const std::vector<Entry>& entries, int width = 240, int height = 320) {
    MakeEmpty(width, height);
    ASSERT_EQ(LayOutIndex(list, IndexOf(entries)), LayoutResult::kDone);
  }
  std::vector<TestDrawRecord> Drawn(TestDrawKind kind) {
    std::vector<TestDrawRecord> out;
    for (const TestDrawRecord& r : TestSurfaceRecords(surface))
      if (r.kind == kind) out.push_back(r);
    return out;
  }
  const IndexLine& Row(int i) const { return list->rows[i]; }
  bool Shown(int i) const { return Row(i).style & kIndexVisible; }
  bool Expanded(int i) const { return Row(i).style & kIndexExpanded; }

  Surface* surface = nullptr;
  std::unique_ptr<IndexList> made;
  IndexList* list = nullptr;  // the one made
  Bitmap glyphs[3] = {{201, nullptr, 0}, {202, nullptr, 0}, {203, nullptr, 0}};
  Bitmap* glyphTable[3] = {&glyphs[0], &glyphs[1], &glyphs[2]};
};

}  // namespace dovrel
