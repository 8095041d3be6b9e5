// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_tree.h"

#include <gtest/gtest.h>

#include "platform/heap.h"
#include "tests/index/index_fixture.h"

namespace {

// Rows 16 high in a list 240 wide. Level 1 texts end at 227, level 2 at 214.
const std::vector<Entry> kTree = {
    {0x8001, 0xC1, 1, "aaa"},  // 0 A: shown, expanded
    {0x4001, 0x81, 2, "bbb"},  // 1   lesson 1
    {0x8002, 0x81, 2, "ccc"},  // 2   B: shown, collapsed
    {0x4002, 0x01, 3, "ddd"},  // 3     lesson 2
    {0x4003, 0x01, 3, "eee"},  // 4     lesson 3
    {0x8003, 0x81, 1, "fff"},  // 5 C: shown, collapsed
    {0x4004, 0x01, 2, "ggg"},  // 6   lesson 4
    {0x4005, 0x01, 2, "hhh"},  // 7   lesson 5
    {0x8004, 0x01, 2, "iii"},  // 8   D
    {0x4007, 0x01, 3, "jjj"},  // 9     lesson 7
};

class IndexTreeTest : public IndexListTest {
 protected:
  std::vector<int> ShownRows() {
    std::vector<int> out;
    for (int i = 0; i < list->rowCount; ++i)
      if (Shown(i)) out.push_back(i);
    return out;
  }
};

TEST_F(IndexTreeTest, HitCodes) {
  struct Case {
    const char* name;
    int x, y;
    int32_t code;
  };
  // Shown rows: A at 0..16, lesson 1 at 16..32, B at 32..48, C at 48..64.
  const std::vector<Case> cases = {
      {"a lesson's text", 200, 20, 1},
      {"a lesson's glyph", 220, 20, 1},
      {"the right edge beside a lesson of level 2", 240, 20, 0},
      {"left of any row's text", 100, 20, 0},
      {"a branch's text", 230, 5, -1},
      {"the right edge beside a branch of level 1", 240, 5, -1},
      {"right of a level-2 branch's glyph", 235, 40, -2},
      {"the lower edge of a row belongs to it", 200, 32, 1},
      {"below the rows", 200, 100, kIndexBelowRows},
      {"outside the list", 241, 5, 0},
  };
  for (const Case& c : cases) {
    Make(kTree);
    EXPECT_EQ(HitTestIndex(list, c.x, c.y), c.code) << c.name;
  }
  Make(kTree, 240, 40);
  EXPECT_EQ(HitTestIndex(list, 200, 39), kIndexBelowRows) << "a row that does not fit is not hit";
}

TEST_F(IndexTreeTest, ExpandingShowsDirectChildrenCollapsingHidesAllBelow) {
  Make(kTree);
  EXPECT_EQ(ToggleIndexEntry(list, 2), -2);  // B
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ToggleIndexEntry(list, 0), -1);  // A, with B expanded below it
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 5}));
  EXPECT_EQ(list->visibleRows, 2);
  ToggleIndexEntry(list, 0);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 5})) << "its children again, no deeper";
  EXPECT_FALSE(Expanded(2)) << "each branch among them collapsed";
  ToggleIndexEntry(list, 5);  // C: D comes collapsed, lesson 7 stays hidden
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 5, 6, 7, 8}));
}

// A branch whose next row is not deeper has no children: its own bit flips,
// no other row changes, the list repaints.
// A style of the visible and expanded bits alone (font key 0) is allowed in
// data from elsewhere; collapsing must not turn such rows into the end row.
TEST_F(IndexTreeTest, RowsWhoseStyleIsOnlyTheChangingBitsNeverEndTheList) {
  Make({{0x8001, 0xC0, 1, "aaa"}, {0x4001, 0x80, 2, "bbb"}, {0x8002, 0x80, 1, "ccc"}, {0x4002, 0x00 | 0x01, 2, "ddd"}});
  ASSERT_EQ(list->rowCount, 4);
  EXPECT_EQ(ToggleIndexEntry(list, 0), -1) << "collapses A, hiding lesson 1";
  for (int i = 0; i < list->rowCount; ++i) EXPECT_NE(Row(i).style, 0) << i;
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 2}));
  EXPECT_EQ(HitTestIndex(list, 230, 24), -2) << "the row after the hidden one is still reached";
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 2, 3}));
}

TEST_F(IndexTreeTest, ABranchWithoutChildrenFlipsOnlyItself) {
  Make({{0x8877, 0xC1, 1, "h"}, {0x8001, 0x81, 1, "a"}, {0x4001, 0x01, 1, "b"}});
  ClearTestSurfaceRecords(surface);
  EXPECT_EQ(ToggleIndexEntry(list, 0), -(0x8877 & 0x3FFF));
  EXPECT_FALSE(Expanded(0));
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(Drawn(kDrawBitmap).empty());
  EXPECT_EQ(Drawn(kDrawBitmap)[0].bitmapId, 201);
}

TEST_F(IndexTreeTest, ATapOnABranchsSecondRowTogglesItAndItsFirstGlyph) {
  Make({{0x8001, 0x81, 1, "bbbb aaaa"}, {0x4001, 0x01, 2, "c"}}, 60);
  ASSERT_EQ(list->rowCount, 3);
  ClearTestSurfaceRecords(surface);
  EXPECT_EQ(HitTestIndex(list, Row(1).x + 1, 20), -1);
  EXPECT_TRUE(Expanded(0) && Expanded(1));
  EXPECT_TRUE(Shown(2));
  ASSERT_FALSE(Drawn(kDrawBitmap).empty());
  EXPECT_EQ(Drawn(kDrawBitmap)[0].bitmapId, 202);
  EXPECT_EQ(Drawn(kDrawBitmap)[0].rect.top, 3);
}

// After a new layout every entry shows, opens and closes as it did before,
// including a branch that the data opens and the user closed.
TEST_F(IndexTreeTest, TheSnapshotCarriesTheStateAcrossASizeChange) {
  Make(kTree);
  ToggleIndexEntry(list, 5);  // C
  ToggleIndexEntry(list, 8);  // D
  ToggleIndexEntry(list, 0);  // A, expanded by the data
  const std::vector<int> before = ShownRows();
  EXPECT_EQ(before, (std::vector<int>{0, 5, 6, 7, 8, 9}));
  uint16_t* snapshot = SaveIndexState(list);
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(SetIndexListSize(list, 200, 320), LayoutResult::kDone);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 5})) << "a layout starts from the data";
  EXPECT_EQ(RestoreIndexState(list, snapshot), 0);
  ReleaseBlock(snapshot);
  EXPECT_EQ(ShownRows(), before);
  EXPECT_FALSE(Expanded(0)) << "closed by the user, closed after";
  for (int expanded : {5, 8}) EXPECT_TRUE(Expanded(expanded)) << expanded;
  EXPECT_EQ(list->visibleRows, 6);

  EXPECT_EQ(RestoreIndexState(list, nullptr), -1);
  IndexList empty{};
  EXPECT_EQ(SaveIndexState(&empty), nullptr);
}

// Opening on a lesson opens every branch above it: its whole month shows.
TEST_F(IndexTreeTest, OpeningTheTreeToALesson) {
  struct Case {
    uint16_t lesson;
    int row;
    std::vector<int> shown;
  } cases[] = {
      {7, 9, {0, 1, 2, 5, 6, 7, 8, 9}},  // under C (collapsed) and D (hidden)
      {2, 3, {0, 1, 2, 3, 4, 5}},        // under B
      {1, 1, {0, 1, 2, 5}},              // shown already
      {0, -1, {0, 1, 2, 5}},
      {99, -1, {0, 1, 2, 5}},
  };
  for (const Case& c : cases) {
    Make(kTree);
    EXPECT_EQ(OpenToLesson(list, c.lesson), c.row) << c.lesson;
    EXPECT_EQ(ShownRows(), c.shown) << c.lesson;
    EXPECT_EQ(list->visibleRows, static_cast<int>(c.shown.size())) << c.lesson;
  }

  uint16_t bookmarks[] = {7, 0};
  DestroyIndexList(list);
  PixelRect rect{0, 0, 240, 320};
  FontDescription font{};
  font.size = 16;
  font.fontBase = 1488;
  list = CreateIndexList(surface, &rect, font, glyphTable, 100);
  ASSERT_EQ(LayOutIndex(list, AddBookmarkSection(IndexOf(kTree), bookmarks, 1), false), LayoutResult::kDone);
  int row = OpenToLesson(list, 7);
  EXPECT_EQ(row, 11) << "the tree's entry, not the bookmark's copy";
  EXPECT_TRUE(Shown(row));
}

}  // namespace
