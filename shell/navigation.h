// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "state/app_state.h"

namespace dovrel {

struct ArticleView;
struct ReaderHost;

// True when the lesson is shown, false when it cannot be loaded (then
// nothing changes). Lesson 0 asks for today's.
bool OpenLesson(AppState& app, ReaderHost& host, uint16_t lesson);
// The next (+1) or previous (-1) lesson, wrapping between 245 and 1.
bool StepLesson(AppState& app, ReaderHost& host, int direction);
// Paints the view at once and shows it, then the scroll bar.
void RepaintNow(AppState& app, ReaderHost& host);
void UpdateScrollBar(AppState& app, ReaderHost& host);
// True when a tap at (x, y) paged the text.
bool TapPage(AppState& app, ReaderHost& host, int x, int y);
// A page less one row. With no row painted (a window too small for a line)
// it is one row, so that a page move never goes against its direction.
int PageRows(const ArticleView& view);
// Rows a page step of Flags moves: half the painted rows for the values 2
// and 4, otherwise PageRows.
int PageStepRows(const ArticleView& view, uint32_t flags, int shift);
// Scrolls the view by `rows` with repaint and clamping, then the scroll bar.
void ScrollView(AppState& app, ReaderHost& host, int rows);

}  // namespace dovrel
