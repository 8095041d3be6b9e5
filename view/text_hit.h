// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "view/reading_text.h"
#include "view/screen_runs.h"

namespace dovrel {

// What lies under a point of the page and where a character of the reading
// text stands, over the runs on screen.

// Characters [begin, end) of a reading map's text; empty when equal.
struct ReadingSpan {
  uint32_t begin = 0;
  uint32_t end = 0;
  bool Empty() const { return begin >= end; }
};

// The smallest span that holds both.
ReadingSpan Joined(ReadingSpan a, ReadingSpan b);

// The letter at (x, y) with its points: on the nearest row with text, the
// letter nearest x; above the first row the first letter on screen in
// reading order, below the last row the last. Empty with nothing on screen.
ReadingSpan LetterAt(const std::vector<ScreenRun>& runs, const ReadingMap& map, int x, int y);
ReadingSpan FirstLetterOnScreen(const std::vector<ScreenRun>& runs, const ReadingMap& map);
ReadingSpan LastLetterOnScreen(const std::vector<ScreenRun>& runs, const ReadingMap& map);

// The word holding a letter: up to the blanks around it, without the
// punctuation at its ends. The paragraph holding it: up to its line breaks.
ReadingSpan WordAround(const ReadingMap& map, ReadingSpan letter);
ReadingSpan ParagraphAround(const ReadingMap& map, ReadingSpan letter);

// The cell of a character's letter on screen (a point's is its letter's);
// false when it is not on screen or is a line break.
bool CharacterBox(const std::vector<ScreenRun>& runs, const ReadingMap& map, uint32_t unit, PixelRect* box);

}  // namespace dovrel
