// SPDX-License-Identifier: GPL-3.0-or-later
// Any index data laid out as the contents list, opened on a lesson, tapped,
// scrolled, painted and laid out again at a new size keeping its state.
// Input: width, height, font size, lesson, tap count n, n taps (x, y), then
// the index data.
#include <cstdlib>
#include <cstring>

#include "check.h"
#include "index/index_list.h"
#include "index/index_tree.h"
#include "platform/heap.h"
#include "tests/support/test_surface.h"

namespace {

void CheckRows(const IndexList* list) {
  for (int i = 0; i < list->rowCount; ++i) {
    const IndexLine& row = list->rows[i];
    FUZZ_CHECK(row.style != 0);  // no row closes the table early
    FUZZ_CHECK(static_cast<uint32_t>(row.textOffset) + row.length <= list->data.size);
  }
  FUZZ_CHECK(list->rows[list->rowCount].style == 0);
  FUZZ_CHECK(list->visibleRows <= list->rowCount);
  FUZZ_CHECK(list->lastTopRow <= list->visibleRows);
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

  auto* copy = static_cast<uint8_t*>(std::malloc(length ? length : 1));
  if (length) std::memcpy(copy, bytes, length);
  Surface* surface = CreateTestSurface();
  PixelRect rect{0, 0, width, height};
  IndexList* list = CreateIndexList(surface, &rect, font, nullptr, 16);
  FUZZ_CHECK(list != nullptr);
  LayoutResult result = LayOutIndex(list, IndexData{copy, static_cast<uint32_t>(length)}, false);
  if (result != LayoutResult::kDone) {
    if (list->data.bytes != copy) std::free(copy);
  } else {
    CheckRows(list);
    OpenToLesson(list, data[3]);
    CheckRows(list);
    for (size_t i = 0; i < taps; ++i) {
      HitTestIndex(list, data[kHead + 2 * i] * 2, data[kHead + 2 * i + 1] * 2);
      CheckRows(list);
    }
    ScrollIndexList(list, data[3] % 7 - 3, 2, true);
    PaintIndexList(list, true);
    uint16_t* state = SaveIndexState(list);
    SetIndexListSize(list, height, width);
    RestoreIndexState(list, state);
    ReleaseBlock(state);
    CheckRows(list);
    PaintIndexList(list, true);
  }
  DestroyIndexList(list);
  DestroyTestSurface(surface);
  return 0;
}
