// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/article_view.h"

#include <cstring>
#include <new>

#include "view/layout.h"
#include "view/paint.h"
#include "view/selection.h"
#include "view/style_font.h"
#include "view/view_heap.h"

ArticleView* CreateArticleView(Surface* surface, const PixelRect* rect, const FontDescription& font,
                               int lineCapacity) {
  if (!surface) return nullptr;
  void* block = ViewAllocate(sizeof(ArticleView));
  if (!block) return nullptr;
  auto* view = new (block) ArticleView{};
  view->surface = surface;
  view->font = font;
  view->selectionText = MakeColour(255, 255, 255);
  view->selectionBackground = MakeColour(48, 140, 198);
  if (rect) {
    view->left = rect->left;
    view->top = rect->top;
    view->width = rect->right - rect->left;
    view->height = rect->bottom - rect->top;
    view->area = *rect;
  }
  if (lineCapacity > 0 && lineCapacity <= UINT16_MAX) {
    view->lines = static_cast<ViewLine*>(ViewAllocate((lineCapacity + 1) * sizeof(ViewLine)));
    if (view->lines) {
      std::memset(view->lines, 0, sizeof(ViewLine));
      view->lineCapacity = static_cast<uint16_t>(lineCapacity);
    }
  }
  return view;
}

void DestroyArticleView(ArticleView* view) {
  if (!view) return;
  ForgetReadingMap(view);
  ViewRelease(view->lines);
  FreeFontCache(view);
  view->~ArticleView();
  ViewRelease(view);
}

LayoutResult SetViewSize(ArticleView* view, int width, int height) {
  if (!view) return LayoutResult::kNoView;
  if (width <= 0 || height <= 0) return LayoutResult::kBadSize;
  view->width = width;
  view->height = height;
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

int SetViewFont(ArticleView* view, const FontDescription* font) {
  if (!view) return kViewMissing;
  if (!font) {
    ReleaseStyleFonts(view);
    return 0;
  }
  view->font = *font;
  RemakeStyleFonts(view);
  if (LayOutViewAgain(view) != LayoutResult::kDone) return 1;
  return PaintArticleView(view, true);
}

void SetViewReverse(ArticleView* view, bool on) {
  if (!view || view->reverse == on) return;
  view->reverse = on;
  BuildTextPage(view);  // the title band measures its headings as drawn
}

LayoutResult SetViewHidePoints(ArticleView* view, bool on) {
  if (!view) return LayoutResult::kNoView;
  view->hidePoints = on;
  RemakeStyleFonts(view);
  return view->text ? LayOutViewAgain(view) : LayoutResult::kDone;
}
