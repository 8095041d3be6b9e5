// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "view/article_view.h"

namespace dovrel {

// Printing: the view laid out at the page's width, painted a page at a time
// by the painter the window uses, with the page's number in a band at its
// foot. The view's rectangle is the page less that band.

constexpr int kPageNumberBand = 28;

// Paints the page that starts at row `start` (the whole surface first
// erased) and its number. The row the next page starts at; rowCount after
// the last page; none without a view, text or line table.
std::optional<int> PaintPrintedPage(ArticleView* view, int start, int pageNumber);

}  // namespace dovrel
