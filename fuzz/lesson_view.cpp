// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson text laid out, painted, scrolled and highlighted at any offsets.
// Input: width, height, font size, font base and Reverse, then the text.
#include <cstring>
#include <utility>
#include <vector>

#include "check.h"
#include "store/uncompress.h"
#include "tests/support/test_surface.h"
#include "textcode/display_text.h"
#include "view/article_view.h"
#include "view/highlight.h"
#include "view/layout.h"
#include "view/line_parts.h"
#include "view/paint.h"
#include "view/scroll.h"

using namespace dovrel;

namespace {

// Where the text's end mark stands: a 0 where a style byte would be.
size_t TextEnd(const uint8_t* text) {
  size_t pos = 0;
  while (text[pos]) {
    pos += 2;
    pos += std::strlen(reinterpret_cast<const char*>(text + pos)) + 1;
  }
  return pos;
}

void CheckLines(const ArticleView* view, size_t end) {
  int rows = 0;
  for (const ViewLine& line : view->lines) {
    FUZZ_CHECK(line.textOffset + line.count <= end);
    FUZZ_CHECK(line.count == 0 || view->text[line.textOffset + line.count - 1] != 0);
    rows += RowsOf(line);
  }
  FUZZ_CHECK(view->lines.empty() || !(view->lines.back().style & kStyleGap));
  FUZZ_CHECK(rows == view->rowCount);
  FUZZ_CHECK(view->lastTopRow <= view->rowCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHead = 5;
  if (size < kHead || size - kHead > 0xFFF0) return 0;
  static const int kBases[] = {kFontBaseLatin, 224, kFontBaseUnicode};
  int width = 8 + data[0] * 4, height = 8 + data[1] * 4;
  FontDescription font{};
  font.size = data[2] % 64;
  font.fontBase = kBases[data[3] % 3];
  bool reverse = data[3] & 0x80;
  uint8_t seed = data[4];
  size_t length = size - kHead;
  std::vector<uint8_t> text(data + kHead, data + size);
  text.resize(length + kTextTailZeros, 0);

  Surface* surface = CreateTestSurface();
  PixelRect rect{0, 0, width, height};
  ArticleViewOwner owned = CreateArticleView(surface, &rect, font, 16);
  FUZZ_CHECK(owned != nullptr);
  ArticleView* view = owned.get();
  SetViewReverse(view, reverse);
  LayoutResult result = LoadViewText(view, LessonText(std::move(text)));
  if (result != LayoutResult::kDone) {
    FUZZ_CHECK(result == LayoutResult::kRefused);
    FUZZ_CHECK(!view->text);
  } else {
    size_t end = TextEnd(view->text);
    CheckLines(view, end);
    // Every line can be scrolled to by its own offset.
    for (const ViewLine& line : view->lines) {
      FUZZ_CHECK(SetTopRowForOffset(view, line.textOffset));
      FUZZ_CHECK(view->topRow <= view->lastTopRow);
    }
    view->topRow = static_cast<uint16_t>(seed % (view->lastTopRow + 1));
    view->highlightStart = static_cast<uint16_t>(end ? (seed * 7) % end : 0);
    view->highlightEnd = static_cast<uint16_t>(end ? view->highlightStart + seed % 40 : 0);
    PaintArticleView(view, true);
    PaintSearchHighlight(view);
    // A step down may pass the last top row, never the last row.
    ScrollViewRows(*view, (seed & 1) ? 3 : -3, Repaint::kWhenMoved, true);
    FUZZ_CHECK(view->topRow <= view->rowCount);
    // A new width lays the same text out again in place.
    FUZZ_CHECK(SetViewSize(view, width / 2 + 8, height) == LayoutResult::kDone);
    CheckLines(view, end);
  }
  owned.reset();
  DestroyTestSurface(surface);
  return 0;
}
