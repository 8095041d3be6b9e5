#pragma once
#include "view/article_view.h"

// Lays a lesson text out into the view's lines for its width and fonts.
// 0 on success; kViewMissing, kLayoutNoText, kLayoutRefused (first record
// empty) or kLayoutNoMemory. With takeOwnership the view releases its old
// text and keeps the new one; without, the text is laid out again in place.
// The top line is left to the caller.
int LoadViewText(ArticleView* view, uint8_t* text, bool takeOwnership);

// Makes room for 128 more lines; kViewNoMemory (the table closed at `index`)
// when there is none.
int GrowLineTable(ArticleView* view, int index);
