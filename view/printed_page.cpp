// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/printed_page.h"

#include <memory>
#include <string>

#include "view/paint.h"

namespace dovrel {

namespace {

// Prints one page of the view through the window's painter, adds the page number and returns the
// row for the next page. The caller passes that row back in until it equals the row count. The
// surface must reach kPageNumberBand pixels below the view's rectangle, where the number goes.
constexpr int kPageNumberHeight = 12;

void DrawPageNumber(ArticleView* view, int pageNumber) {
  std::u16string number;
  for (char c : std::to_string(pageNumber)) number.push_back(static_cast<char16_t>(c));
  std::unique_ptr<Font> font =
      MakeFont(view->surface, FontRequest{kPageNumberHeight, kFontWeightNormal, false, view->font.faceName, 97});
  int bandTop = view->top + view->height;
  DrawTextCentred(view->surface, *font, MakeColour(0, 0, 0),
                  PixelRect{view->left, bandTop, view->left + view->width, bandTop + kPageNumberBand}, number.data(),
                  static_cast<int>(number.size()));
}

}  // namespace

std::optional<int> PaintPrintedPage(ArticleView* view, int start, int pageNumber) {
  if (!view || !view->text) return std::nullopt;
  view->topRow = static_cast<uint16_t>(start);
  // Erases from the surface's corner through the number band, which lies below the rectangle the
  // painter works in.
  FillRect(view->surface, PixelRect{0, 0, view->left + view->width, view->top + view->height + kPageNumberBand},
           MakeColour(255, 255, 255));
  if (PaintArticleView(view, true) != Painted::kDrawn) return std::nullopt;
  DrawPageNumber(view, pageNumber);
  // A line taller than the page still moves on, so that printing ends.
  int next = start + (view->paintedRows > 0 ? view->paintedRows : 1);
  // Capped at the row count: 25 rows painted from row 40 of 60 return 60, not 65.
  return next < view->rowCount ? next : view->rowCount;
}

}  // namespace dovrel
