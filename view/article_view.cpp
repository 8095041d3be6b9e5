// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/article_view.h"

#include "view/layout.h"
#include "view/paint.h"
#include "view/style_font.h"

namespace dovrel {

// Creates the text view and changes the settings its layout depends on. The setters store the new
// value first, then remake fonts where widths are affected, and lay the text out or rebuild the
// page from the stored state. The surface is borrowed, while the view itself is deleted by the
// owner's deleter.
ArticleViewOwner CreateArticleView(Surface* surface, const PixelRect* rect, const FontDescription& font,
                                   int lineCapacity) {
  if (!surface) return nullptr;
  ArticleViewOwner view(new ArticleView, ArticleViewEnd{[](ArticleView* ended) { delete ended; }});
  view->surface = surface;
  view->font = font;
  if (rect) {
    view->left = rect->left;
    view->top = rect->top;
    view->width = rect->right - rect->left;
    view->height = rect->bottom - rect->top;
    view->area = *rect;
  }
  if (lineCapacity > 0) view->lines.reserve(lineCapacity);
  return view;
}

LayoutResult SetViewSize(ArticleView* view, int width, int height) {
  if (!view) return LayoutResult::kNoView;
  if (width <= 0 || height <= 0) return LayoutResult::kBadSize;
  view->width = width;
  view->height = height;
  // The area keeps its corner and takes the new size. The column is reset to the whole area, which
  // is what remains if the layout finds no room for a framed column.
  view->area = PixelRect{view->area.left, view->area.top, view->area.left + width, view->area.top + height};
  view->left = view->area.left;
  view->top = view->area.top;
  return LayOutViewAgain(view);
}

LayoutResult SetViewFrame(ArticleView* view, const PageFrame& frame) {
  if (!view) return LayoutResult::kNoView;
  view->frame = frame;
  return view->text ? LayOutViewAgain(view) : LayoutResult::kDone;
}

LayoutResult SetViewFont(ArticleView* view, const FontDescription* font) {
  if (!view) return LayoutResult::kNoView;
  if (!font) {
    ReleaseStyleFonts(view);
    return LayoutResult::kDone;
  }
  view->font = *font;
  RemakeStyleFonts(view);
  LayoutResult result = LayOutViewAgain(view);
  // Without text the layout gives kNoText, so the fonts are remade but nothing is painted.
  if (result == LayoutResult::kDone) PaintArticleView(view, true);
  return result;
}

void SetViewReverse(ArticleView* view, bool on) {
  if (!view || view->reverse == on) return;
  view->reverse = on;
  BuildTextPage(view);  // the title band measures its headings as drawn
}

LayoutResult SetViewHidePoints(ArticleView* view, bool on) {
  if (!view) return LayoutResult::kNoView;
  view->hidePoints = on;
  // Fonts come before the layout, which cuts lines by their measured widths.
  RemakeStyleFonts(view);
  return view->text ? LayOutViewAgain(view) : LayoutResult::kDone;
}

}  // namespace dovrel
