// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/paint_ops_qt.h"

namespace dovrel {

// A printed page's glyphs in the order a PDF's text reader takes them: in
// each run the letters of each line from left to right, then that line's
// marks. The page looks the same; what changes is the order they are drawn
// in, and so the text a viewer finds. A reader joins letters into a word as
// they come, each near the end of the last, and breaks the word at a mark
// that sits inside a letter; its marks, all drawn after, ride with the
// line, so that every word comes out whole.
void OrderGlyphsForReading(PaintOps& ops);

}  // namespace dovrel
