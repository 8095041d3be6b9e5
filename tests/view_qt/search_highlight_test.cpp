// SPDX-License-Identifier: GPL-3.0-or-later
// The search highlight against pixels, with the platform's real fonts.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "textcode/display_text.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/line_parts.h"
#include "view/paint.h"
#include "view/style_font.h"

namespace dovrel {

namespace {

constexpr int kWidth = 240, kHeight = 320;

struct Page {
  Surface* surface;
  ArticleViewOwner owned;
  ArticleView* view;
  explicit Page(int fontBase) {
    SetResourceTable(BuiltInResources());
    FontDescription font{};
    font.fontBase = fontBase;
    surface = CreateImageSurface(kWidth, kHeight, 1.0);
    PixelRect rect{0, 0, kWidth, kHeight};
    owned = CreateArticleView(surface, &rect, font, 100);
    view = owned.get();
  }
  ~Page() {
    owned.reset();
    DestroyImageSurface(surface);
  }
  QImage Paint(uint16_t start, uint16_t end) {
    view->highlightStart = start;
    view->highlightEnd = end;
    PaintArticleView(view, true);
    return ImageOfSurface(surface).copy();
  }
};

std::vector<uint8_t> Text(const std::vector<std::pair<uint16_t, std::string>>& records) {
  std::string bytes;
  for (const auto& [head, text] : records) {
    bytes.push_back(static_cast<char>(head >> 8));
    bytes.push_back(static_cast<char>(head & 0xFF));
    bytes += text;
    bytes.push_back(0);
  }
  bytes.append(5, '\0');
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool Dark(QColor c) { return c.lightness() < 160; }

// The yellow box's columns in the rows of `line` at y, or an empty range.
std::pair<int, int> BoxColumns(const QImage& image, int y, int height) {
  int left = kWidth, right = -1;
  for (int row = y; row < y + height; ++row)
    for (int x = 0; x < kWidth; ++x)
      if (image.pixelColor(x, row) == QColor(255, 255, 0)) left = std::min(left, x), right = std::max(right, x);
  return {left, right};
}

// In the box, the blue letters must lie where the plain paint has its ink:
// the share of pixels where one has ink and the other has not.
double MisplacedInk(const QImage& plain, const QImage& lit, std::pair<int, int> box, int y, int height) {
  int differing = 0, inked = 0;
  for (int row = y; row < y + height; ++row)
    for (int x = box.first; x <= box.second; ++x) {
      bool a = Dark(plain.pixelColor(x, row));
      QColor c = lit.pixelColor(x, row);
      bool b = c != QColor(255, 255, 0) && c.blue() > c.red() + 40;
      inked += a || b;
      differing += a != b;
    }
  return inked ? static_cast<double>(differing) / inked : 1.0;
}

int TopOf(const ArticleView* view, const ViewLine* target) {
  int y = view->top;
  for (const ViewLine* line = view->lines.data(); line != target; ++line) y += RowsOf(*line) * line->height;
  return y;
}

TEST(SearchHighlight, ALeftToRightLineIsBoxedOnItsOwnLettersInEveryFontBase) {
  for (int fontBase : {97, 224, 1488}) {
    SCOPED_TRACE(fontBase);
    Page page(fontBase);
    ASSERT_EQ(LoadViewText(page.view, LessonText(LoadPackedText(24, nullptr))), LayoutResult::kDone);
    const std::vector<ViewLine>& lines = page.view->lines;
    auto found = std::find_if(lines.begin(), lines.end(), [](const ViewLine& l) { return !(l.style & kStyleRightToLeft); });
    ASSERT_NE(found, lines.end());
    const ViewLine* line = &*found;
    const char* own = reinterpret_cast<const char*>(page.view->text + line->textOffset);
    const char* bar = static_cast<const char*>(std::memchr(own, '|', line->count));
    ASSERT_NE(bar, nullptr);  // "Lesson 24 of 245 | Cheshvan 12"
    uint16_t at = static_cast<uint16_t>(bar - reinterpret_cast<const char*>(page.view->text));
    int y = TopOf(page.view, line);
    QImage plain = page.Paint(0, 0);
    for (uint16_t length : {1, 3}) {
      QImage lit = page.Paint(static_cast<uint16_t>(at - length / 2), static_cast<uint16_t>(at - length / 2 + length));
      auto box = BoxColumns(lit, y, line->height);
      ASSERT_LE(box.first, box.second);
      EXPECT_LT(MisplacedInk(plain, lit, box, y, line->height), 0.2) << box.first << ".." << box.second;
    }
  }
}

TEST(SearchHighlight, ColumnWordsAreBoxedOnlyWhereTheHitAndTheColumnReach) {
  Page page(kFontBaseUnicode);
  // A left-to-right first word wider than its column, and a right-to-left
  // paragraph (stored order) with a column word.
  std::string rtl = "edcba edcba edcba klm";
  ASSERT_EQ(LoadViewText(page.view, LessonText(Text({{0x0180, "Internationalization is long"}, {0x3080, rtl}}))), LayoutResult::kDone);
  const ViewLine& ltr = page.view->lines[0];
  PlacedRun word = PlaceLeftToRightColumnWord(page.view, UseStyleFont(page.view, ltr.style), ltr);
  ASSERT_LT(word.count, 20);  // the column cuts the word
  QImage cut = page.Paint(static_cast<uint16_t>(2 + word.count + 1), static_cast<uint16_t>(2 + word.count + 3));
  EXPECT_GT(BoxColumns(cut, 0, ltr.height).first, kWidth - 1) << "a hit past the column's cut shows nothing";
  QImage first = page.Paint(2, 3);
  auto box = BoxColumns(first, 0, ltr.height);
  EXPECT_LE(box.second, word.x + word.width);

  const std::vector<ViewLine>& lines = page.view->lines;
  auto found = std::find_if(lines.begin(), lines.end(), [](const ViewLine& l) { return (l.style & kStyleRightToLeft) != 0; });
  ASSERT_NE(found, lines.end());
  const ViewLine* line = &*found;
  int y = TopOf(page.view, line);
  QImage own = page.Paint(line->textOffset, static_cast<uint16_t>(line->textOffset + 1));
  EXPECT_LE(BoxColumns(own, y, line->height).second, line->x + line->width) << "the column word stays unboxed";
}

TEST(SearchHighlight, ATooWideRightToLeftColumnWordStaysInItsCell) {
  Page page(kFontBaseUnicode);
  // Stored order: points come before their letter; the column word is the
  // run after the line's stretch, here pointed letters ending the stored text.
  std::string word;
  for (int i = 0; i < 12; ++i) word += std::string{static_cast<char>(22), static_cast<char>('a' + i % 20)};
  ASSERT_EQ(LoadViewText(page.view, LessonText(Text({{0x3080, "ba " + word}}))), LayoutResult::kDone);
  const ViewLine& line = page.view->lines[0];
  ASSERT_GT(line.columnWidth, 0);
  PlacedRun kept = PlaceRightToLeftColumnWord(page.view, line);
  ASSERT_LT(kept.count, static_cast<int>(word.size()));
  EXPECT_EQ(kept.start + kept.count, 2 + 3 + static_cast<int>(word.size())) << "the word's start in reading order";
  EXPECT_EQ(page.view->text[kept.start], 22) << "a kept letter keeps its point";
  QImage image = page.Paint(0, 0);
  // Nothing of the word between the line's own text and the word's cell.
  for (int x = line.x + line.width + 2; x < kept.x - 1; ++x)
    for (int row = 0; row < line.height; ++row) EXPECT_FALSE(Dark(image.pixelColor(x, row))) << x << "," << row;
  // And the word's cell has its ink.
  bool inked = false;
  for (int x = kept.x; x < kept.x + kept.width; ++x)
    for (int row = 0; row < line.height; ++row) inked |= Dark(image.pixelColor(x, row));
  EXPECT_TRUE(inked);
}

}  // namespace

}  // namespace dovrel
