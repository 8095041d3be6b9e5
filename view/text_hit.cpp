// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/text_hit.h"

#include <algorithm>
#include <climits>

#include "textcode/hebrew_unicode.h"

namespace dovrel {

namespace {

// A character with the points that follow it, or the letter a point is on.
ReadingSpan LetterOf(const ReadingMap& map, uint32_t unit) {
  // With a letter at 4 and its points at 5 and 6, units 4, 5 and 6 all give [4, 7). The walk back
  // stops at a line break, so a mark that opens a paragraph is not joined to the one before.
  const std::u32string& text = map.text;
  while (unit > 0 && IsHebrewMark(text[unit]) && text[unit - 1] != U'\n') --unit;
  uint32_t end = unit + 1;
  while (end < text.size() && IsHebrewMark(text[end])) ++end;
  return ReadingSpan{unit, end};
}

// Zero inside [low, high), and at least 1 outside on either side: for 10 to 20, 9 gives 1, 19
// gives 0 and 20 gives 1.
int Distance(int value, int low, int high) { return value < low ? low - value : value >= high ? value - high + 1 : 0; }

bool IsWordEndPunctuation(char32_t c) {
  switch (c) {
    case U'.': case U',': case U':': case U';': case U'!': case U'?': case U'(': case U')': case U'[':
    case U']': case U'"': case U'\'': case 0x05C3: return true;
    default: return false;
  }
}

template <typename Better>
ReadingSpan BestLetter(const std::vector<ScreenRun>& runs, const ReadingMap& map, Better better) {
  uint32_t best = ReadingMap::kNone;
  for (const ScreenRun& run : runs)
    for (int i = 0; i < run.count; ++i) {
      uint32_t unit = map.firstUnit[run.start + i];
      // kNone is the largest uint32_t, so it needs its own test: when the greater unit wins, no
      // unit could replace it.
      if (unit != ReadingMap::kNone && (best == ReadingMap::kNone || better(unit, best))) best = unit;
    }
  return best == ReadingMap::kNone ? ReadingSpan{} : LetterOf(map, best);
}

}  // namespace

ReadingSpan Joined(ReadingSpan a, ReadingSpan b) {
  // An empty span must stay out of the minimum, or a default one would pull the start to 0.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return ReadingSpan{std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

ReadingSpan FirstLetterOnScreen(const std::vector<ScreenRun>& runs, const ReadingMap& map) {
  return BestLetter(runs, map, [](uint32_t a, uint32_t b) { return a < b; });
}

ReadingSpan LastLetterOnScreen(const std::vector<ScreenRun>& runs, const ReadingMap& map) {
  return BestLetter(runs, map, [](uint32_t a, uint32_t b) { return a > b; });
}

ReadingSpan LetterAt(const std::vector<ScreenRun>& runs, const ReadingMap& map, int x, int y) {
  if (runs.empty()) return {};
  // The front and back tests rely on the runs being in line order.
  if (y < runs.front().top) return FirstLetterOnScreen(runs, map);
  if (y >= runs.back().bottom) return LastLetterOnScreen(runs, map);
  uint32_t best = ReadingMap::kNone;
  int bestRow = INT_MAX, bestX = INT_MAX;
  for (const ScreenRun& run : runs) {
    // The bottom includes the gap row, so a point in the gap is at distance 0 from the line above
    // it.
    int row = Distance(y, run.top, run.bottom);
    for (int i = 0; i < run.count; ++i) {
      uint32_t unit = map.firstUnit[run.start + i];
      // A cell without width cannot be pointed at; when it is a mark, LetterOf still brings it in
      // with its letter.
      if (unit == ReadingMap::kNone || run.edges[i + 1] <= run.edges[i]) continue;
      int dx = Distance(x, run.edges[i], run.edges[i + 1]);
      // Row distance decides first and x only breaks ties, so row 0 with dx 50 beats row 1 with dx
      // 0. On a full tie the earlier cell stays.
      if (row < bestRow || (row == bestRow && dx < bestX)) {
        best = unit;
        bestRow = row;
        bestX = dx;
      }
    }
  }
  return best == ReadingMap::kNone ? ReadingSpan{} : LetterOf(map, best);
}

ReadingSpan WordAround(const ReadingMap& map, ReadingSpan letter) {
  const std::u32string& text = map.text;
  auto inWord = [&](uint32_t i) { return text[i] != U' ' && text[i] != U'\n'; };
  uint32_t begin = letter.begin, end = letter.end;
  // A blank or line break is returned as it is. Otherwise the span grows to the blanks, then sheds
  // punctuation, but never past the letter itself: in "(abc)," the letter b gives "abc", while the
  // closing bracket gives "abc)".
  if (letter.Empty() || !inWord(begin)) return letter;
  while (begin > 0 && inWord(begin - 1)) --begin;
  while (end < text.size() && inWord(end)) ++end;
  while (begin < letter.begin && IsWordEndPunctuation(text[begin])) ++begin;
  while (end > letter.end && IsWordEndPunctuation(text[end - 1])) --end;
  return ReadingSpan{begin, end};
}

ReadingSpan ParagraphAround(const ReadingMap& map, ReadingSpan letter) {
  const std::u32string& text = map.text;
  if (letter.Empty()) return letter;
  uint32_t begin = letter.begin, end = letter.end;
  while (begin > 0 && text[begin - 1] != U'\n') --begin;
  while (end < text.size() && text[end] != U'\n') ++end;
  return ReadingSpan{begin, end};
}

bool CharacterBox(const std::vector<ScreenRun>& runs, const ReadingMap& map, uint32_t unit, PixelRect* box) {
  // The range test must come first, as it guards the index into byteOf.
  if (unit >= map.text.size() || map.byteOf[unit] == ReadingMap::kNone) return false;
  uint32_t byte = map.byteOf[LetterOf(map, unit).begin];
  for (const ScreenRun& run : runs) {
    // The sum is taken in int, so a run that ends at byte 65536 does not wrap to 0.
    if (byte < run.start || byte >= static_cast<uint32_t>(run.start + run.count)) continue;
    int i = static_cast<int>(byte - run.start);
    *box = PixelRect{run.edges[i], run.top, run.edges[i + 1], run.top + run.height};
    return true;
  }
  return false;
}

}  // namespace dovrel
