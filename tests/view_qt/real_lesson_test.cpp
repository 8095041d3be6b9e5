// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstring>
#include <memory>
#include <utility>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/paint.h"
#include "view/title_band.h"

namespace dovrel {

namespace {

// Runs packed lessons through layout and painting on an image surface, then judges them by line
// geometry and by pixels. Page owns the surface and the view on it. A test loads a lesson into the
// view, sets the view's scroll or highlight fields directly, paints, and reads the image back, so
// loading must come before painting and painting before any pixel check.
constexpr int kViewHeight = 320;

struct Page {
  Surface* surface = nullptr;
  ArticleViewOwner owned;
  ArticleView* view = nullptr;

  Page(int width, int fontBase, const char16_t* face = u"") {
    SetResourceTable(BuiltInResources());
    FontDescription font{};
    font.fontBase = fontBase;
    // Copies at most 31 units; the default empty face copies none and leaves the name as font{}
    // made it.
    for (int i = 0; face[i] && i < 31; ++i) font.faceName[i] = face[i];
    surface = CreateImageSurface(width, kViewHeight, 1.0);
    PixelRect rect{0, 0, width, kViewHeight};
    owned = CreateArticleView(surface, &rect, font, 100);
    view = owned.get();
  }
  ~Page() {
    // The view goes before the surface it draws on; left to member destruction, it would outlive
    // the surface.
    owned.reset();
    DestroyImageSurface(surface);
  }
  const QImage& Image() const { return ImageOfSurface(surface); }
};

// Bytes of the text up to its end mark.
size_t TextSize(const uint8_t* text) {
  // A record is two head bytes, its text and a zero, so "abc" advances by 2 + 3 + 1 = 6. A zero
  // first head byte ends the walk.
  size_t pos = 0;
  while (text[pos]) pos += 2 + std::strlen(reinterpret_cast<const char*>(text + pos + 2)) + 1;
  return pos;
}

bool HasInk(const QImage& image, const QRect& area) {
  // QRect's bottom() and right() are inclusive, hence <=.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
  return false;
}

// Only pure yellow counts, so letter pixels inside a highlight are left out.
int YellowPixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == QColor(255, 255, 0)) ++count;
  return count;
}

TEST(RealLesson, LaysOutAndPaintsAtEveryWidthInEachFontBase) {
  for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
    for (int fontBase : {97, 224, 1488}) {
      for (int width : {120, 240, 480}) {
        Page page(width, fontBase);
        ASSERT_NE(page.view, nullptr);
        LessonText text(LoadPackedText(lesson, nullptr));
        ASSERT_TRUE(text) << lesson;
        // Measured before the move below hands the text over.
        size_t size = TextSize(text);
        ASSERT_EQ(LoadViewText(page.view, std::move(text)), LayoutResult::kDone) << lesson << " " << fontBase << " " << width;
        ASSERT_GT(page.view->lines.size(), 0u);
        for (size_t i = 0; i < page.view->lines.size(); ++i) {
          const ViewLine& line = page.view->lines[i];
          EXPECT_LE(line.textOffset + line.count, size) << lesson << " line " << i;
          // A line of a single code is exempt, as it cannot be broken further.
          if (line.count > 1) {
            EXPECT_LE(line.x + line.width, width) << lesson << " line " << i;
          }
        }
        EXPECT_GE(page.view->rowCount, page.view->lines.size());
        EXPECT_LE(page.view->lastTopRow, page.view->rowCount);
        ASSERT_EQ(PaintArticleView(page.view, true), Painted::kDrawn);
        EXPECT_GT(page.view->paintedRows, 0);
        EXPECT_TRUE(HasInk(page.Image(), QRect(0, 0, width, kViewHeight)));
        page.view->topRow = page.view->lastTopRow;
        EXPECT_EQ(PaintArticleView(page.view, true), Painted::kDrawn);
        PaintTitleBand(page.view);
      }
    }
  }
}

TEST(RealLesson, HighlightShowsYellowWhereItsTextIs) {
  Page page(240, 1488);
  ASSERT_EQ(LoadViewText(page.view, LessonText(LoadPackedText(1, nullptr))), LayoutResult::kDone);
  // The first line of ordinary text below the headings that is on screen.
  int y = 0;
  const ViewLine* target = nullptr;
  for (const ViewLine& line : page.view->lines) {
    // The target must fit whole: at y 310 a 16-pixel line would end at 326, past 320.
    if (y + line.height > kViewHeight) break;
    if (y > 60 && line.count > 4 && !IsSeparatorStyle(line.style) && !line.columnWidth) {
      target = &line;
      break;
    }
    // A gap line takes two rows, so 16 pixels of height move y by 32.
    y += line.height * ((line.style & kStyleGap) ? 2 : 1);
  }
  ASSERT_NE(target, nullptr);
  page.view->highlightStart = target->textOffset;
  // The end is one past the last highlighted byte.
  page.view->highlightEnd = static_cast<uint16_t>(target->textOffset + target->count);
  ASSERT_EQ(PaintArticleView(page.view, true), Painted::kDrawn);
  const QImage& image = page.Image();
  QRect box(target->x, y, target->width, target->height);
  // A third leaves room for the letters: a 90 x 15 box needs over 450 yellow pixels.
  EXPECT_GT(YellowPixels(image, box), target->width * target->height / 3);
  EXPECT_EQ(YellowPixels(image, QRect(0, 0, 240, y - 2)), 0);
  // Two pixels of slack; a line ending near the bottom leaves an empty area, which counts 0.
  EXPECT_EQ(YellowPixels(image, QRect(0, y + target->height + 2, 240, kViewHeight - y - target->height - 2)), 0);

  // Equal ends make an empty range.
  page.view->highlightStart = page.view->highlightEnd = 0;
  ASSERT_EQ(PaintArticleView(page.view, true), Painted::kDrawn);
  EXPECT_EQ(YellowPixels(page.Image(), QRect(0, 0, 240, kViewHeight)), 0);
}

}  // namespace

}  // namespace dovrel
