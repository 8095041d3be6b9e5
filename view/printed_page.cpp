/*
 * Paints one printed page by moving the top line to the page's first row, running the window's
 * painter and adding the page number below. The caller passes each returned row as the next start
 * until it reaches rowCount.
 */
#include "view/printed_page.h"

#include <string>

#include "view/paint.h"

namespace {

constexpr int kPageNumberHeight = 12;

void DrawPageNumber(ArticleView* view, int pageNumber) {
  std::u16string number;
  for (char c : std::to_string(pageNumber)) number.push_back(static_cast<char16_t>(c));
  Font* font = CreateSurfaceFont(kPageNumberHeight, kFontWeightNormal, false, view->font.faceName, 97);
  Font* previous = SelectFont(view->surface, font);
  Colour colour = SetTextColour(view->surface, MakeColour(0, 0, 0));
  BackgroundMode mode = SetBackgroundMode(view->surface, kBackgroundTransparent);
  // The band starts where the text area ends, so the number cannot overlap a line.
  int bandTop = view->top + view->height;
  DrawTextCentred(view->surface, number.data(), static_cast<int>(number.size()),
                  PixelRect{view->left, bandTop, view->left + view->width, bandTop + kPageNumberBand});
  SetBackgroundMode(view->surface, mode);
  SetTextColour(view->surface, colour);
  // The former font is selected again before this one is deleted, so the surface never holds a
  // deleted font.
  SelectFont(view->surface, previous);
  DeleteSurfaceFont(font);
}

}  // namespace

int PaintPrintedPage(ArticleView* view, int start, int pageNumber) {
  if (!view || !view->text || !view->lines) return kViewMissing;
  view->topLine = static_cast<uint16_t>(start);
  // Starts at 0, 0 to clear the margins and number band as well; the painter erases the text area
  // alone.
  FillBackground(view->surface, 0, 0, view->left + view->width, view->top + view->height + kPageNumberBand,
                 kWhiteBrush);
  int result = PaintArticleView(view, true);
  if (result != 0) return result;
  DrawPageNumber(view, pageNumber);
  // A line taller than the page still moves on, so that printing ends.
  int next = start + (view->paintedRows > 0 ? view->paintedRows : 1);
  return next < view->rowCount ? next : view->rowCount;
}
