// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/find_in_text.h"
#include "search/search_again.h"
#include "tests/view/view_fixture.h"

namespace dovrel {

namespace {

class SearchPositionTest : public ViewTest {};

// Stored right-to-left text "ihg fed cba" in a view 32 pixels wide: lines
// "ihg" (offset 8), "fed" (4), "cba" (0), all on one screen.
TEST_F(SearchPositionTest, ContinuesAfterTheHitOrFromTheTopLine) {
  constexpr int kEnd = 1000;  // past the end of the text
  const struct {
    const char* name;
    int start, end;  // highlight, relative to the text; -1 for none
    int topRow;
    int position;  // relative, or kEnd
  } cases[] = {
      {"no hit: the top row on", -1, -1, 0, 10},
      {"a hit on the top row", 9, 10, 0, 8},
      {"a hit at the top row's first stored byte: just below it", 8, 9, 0, 7},
      {"a hit lower on the last screen", 2, 3, 0, 1},
      {"a hit at the text's first byte: the record's second byte", 0, 1, 0, -1},
      {"no line at the top row", -1, -1, 5, kEnd},
  };
  MakeView(32, 100);
  ASSERT_EQ(Load({{0x30, 0, "ihg fed cba"}}), LayoutResult::kDone);
  ASSERT_EQ(view->lines.size(), 3u);
  const int base = Offset(0);
  for (const auto& c : cases) {
    view->highlightStart = static_cast<uint16_t>(c.start < 0 ? 0 : base + c.start);
    view->highlightEnd = static_cast<uint16_t>(c.end < 0 ? 0 : base + c.end);
    view->topRow = static_cast<uint16_t>(c.topRow);
    int want = c.position == kEnd ? 0xFFFF : base + c.position;
    EXPECT_EQ(CurrentSearchPosition(*view), want) << c.name;
  }
}

// Left-to-right text "abc def ghi" stored as read: lines "abc" (0), "def"
// (4), "ghi" (8). After a hit at a line's first byte the search goes on
// below it, not past the line after it.
TEST_F(SearchPositionTest, ALeftToRightHitAtALinesFirstByteGoesOnBelowIt) {
  MakeView(32, 100);
  ASSERT_EQ(Load({{0x01, 0, "abc def ghi"}}), LayoutResult::kDone);
  ASSERT_EQ(view->lines.size(), 3u);
  for (int line : {1, 2}) {
    const uint16_t start = static_cast<uint16_t>(Offset(0) + 4 * line);
    view->topRow = static_cast<uint16_t>(line);
    view->highlightStart = start;
    view->highlightEnd = static_cast<uint16_t>(start + 1);
    EXPECT_EQ(CurrentSearchPosition(*view), start - 1) << line;
  }
}

TEST_F(SearchPositionTest, AfterAHitAtTheLastRecordsFirstByteNothingOfTheLessonIsLeft) {
  MakeView(100, 100);
  ASSERT_EQ(Load({{0x30, 0, "cba"}, {0x30, 0, "fed"}}), LayoutResult::kDone);
  ASSERT_EQ(view->lines.size(), 2u);
  view->topRow = 1;  // the last line at the top
  view->highlightStart = Offset(1);
  view->highlightEnd = static_cast<uint16_t>(Offset(1) + 1);
  const uint16_t position = CurrentSearchPosition(*view);
  for (const char* letter : {"a", "c", "d", "f"})
    EXPECT_FALSE(FindInLessonText(view->text, reinterpret_cast<const uint8_t*>(letter), position)) << letter;
}

}  // namespace

}  // namespace dovrel
