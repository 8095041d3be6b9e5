// SPDX-License-Identifier: GPL-3.0-or-later
// Any index data laid out as the contents list, opened on a lesson, tapped,
// scrolled, painted and laid out again at a new size keeping its state.
// Input: width, height, font size, lesson, tap count n, n taps (x, y), then
// the index data.
#include "check.h"
#include "index/index_list.h"
#include "index/index_tree.h"
#include "tests/support/test_surface.h"

using namespace dovrel;

namespace {

void CheckRows(const IndexList& list) {
  for (const IndexLine& row : list.rows)
    FUZZ_CHECK(static_cast<uint32_t>(row.textOffset) + row.length <= list.data.bytes.size());
  FUZZ_CHECK(list.visibleRows <= list.rows.size());
  FUZZ_CHECK(list.lastTopRow <= list.visibleRows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHead = 5;
  if (size < kHead) return 0;
  size_t taps = data[4] % 16;
  if (size < kHead + 2 * taps) return 0;
  const uint8_t* bytes = data + kHead + 2 * taps;
  size_t length = size - kHead - 2 * taps;
  if (length > kIndexSizeLimit) return 0;
  int width = 8 + data[0] * 2, height = 8 + data[1] * 2;
  FontDescription font{};
  font.size = data[2] % 48;
  font.fontBase = 1488;

  Surface* surface = CreateTestSurface();
  PixelRect rect{0, 0, width, height};
  std::unique_ptr<IndexList> list = CreateIndexList(surface, &rect, font, nullptr);
  FUZZ_CHECK(list != nullptr);
  LayoutResult result = LayOutIndex(list.get(), IndexData{std::vector<uint8_t>(bytes, bytes + length)});
  if (result == LayoutResult::kDone) {
    CheckRows(*list);
    OpenToLesson(list.get(), data[3]);
    CheckRows(*list);
    for (size_t i = 0; i < taps; ++i) {
      HitTestIndex(list.get(), data[kHead + 2 * i] * 2, data[kHead + 2 * i + 1] * 2);
      CheckRows(*list);
    }
    ScrollIndexList(*list, data[3] % 7 - 3, Repaint::kAlways, true);
    PaintIndexList(list.get(), true);
    std::vector<IndexEntryState> state = SaveIndexState(list.get());
    SetIndexListSize(list.get(), height, width);
    RestoreIndexState(list.get(), state);
    CheckRows(*list);
    PaintIndexList(list.get(), true);
  }
  list.reset();
  DestroyTestSurface(surface);
  return 0;
}
