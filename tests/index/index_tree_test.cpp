// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_tree.h"

#include <gtest/gtest.h>

#include "tests/index/index_fixture.h"

namespace dovrel {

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
    for (int i = 0; i < IndexRowCount(*list); ++i)
      if (Shown(i)) out.push_back(i);
    return out;
  }
};

TEST_F(IndexTreeTest, HitCodes) {
  using Kind = IndexHit::Kind;
  struct Case {
    const char* name;
    int x, y;
    IndexHit hit;
  };
  // Shown rows: A at 0..16, lesson 1 at 16..32, B at 32..48, C at 48..64.
  const std::vector<Case> cases = {
      {"a lesson's text", 200, 20, {Kind::kLesson, 1}},
      {"a lesson's glyph", 220, 20, {Kind::kLesson, 1}},
      {"the right edge beside a lesson of level 2", 240, 20, {}},
      {"left of any row's text", 100, 20, {}},
      {"a branch's text", 230, 5, {Kind::kToggled, 1}},
      {"the right edge beside a branch of level 1", 240, 5, {Kind::kToggled, 1}},
      {"right of a level-2 branch's glyph", 235, 40, {Kind::kToggled, 2}},
      {"the lower edge of a row belongs to it", 200, 32, {Kind::kLesson, 1}},
      {"below the rows", 200, 100, {Kind::kBelowRows}},
      {"outside the list", 241, 5, {}},
  };
  for (const Case& c : cases) {
    Make(kTree);
    EXPECT_TRUE(HitTestIndex(list, c.x, c.y) == c.hit) << c.name;
  }
  Make(kTree, 240, 40);
  EXPECT_TRUE(HitTestIndex(list, 200, 39) == IndexHit{Kind::kBelowRows}) << "a row that does not fit is not hit";
  // Entry number 0 once read as "nothing" though the branch had toggled.
  Make({{0x8000, 0xC1, 1, "aaa"}, {0x4001, 0x81, 2, "bbb"}});
  EXPECT_TRUE(HitTestIndex(list, 230, 5) == (IndexHit{Kind::kToggled, 0}));
  EXPECT_EQ(ShownRows(), std::vector<int>{0});
}

TEST_F(IndexTreeTest, ExpandingShowsDirectChildrenCollapsingHidesAllBelow) {
  Make(kTree);
  EXPECT_EQ(ToggleIndexEntry(list, 2), 2);  // B
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ToggleIndexEntry(list, 0), 1);  // A, with B expanded below it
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
// data from elsewhere; collapsing such rows to style 0 must not end the list.
TEST_F(IndexTreeTest, RowsWhoseStyleIsOnlyTheChangingBitsNeverEndTheList) {
  Make({{0x8001, 0xC0, 1, "aaa"}, {0x4001, 0x80, 2, "bbb"}, {0x8002, 0x80, 1, "ccc"}, {0x4002, 0x00 | 0x01, 2, "ddd"}});
  ASSERT_EQ(IndexRowCount(*list), 4);
  EXPECT_EQ(ToggleIndexEntry(list, 0), 1) << "collapses A, hiding lesson 1";
  EXPECT_EQ(Row(1).style, 0);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(HitTestIndex(list, 230, 24) == (IndexHit{IndexHit::Kind::kToggled, 2}))
      << "the row after the hidden one is still reached";
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 2, 3}));
}

TEST_F(IndexTreeTest, ABranchWithoutChildrenFlipsOnlyItself) {
  Make({{0x8877, 0xC1, 1, "h"}, {0x8001, 0x81, 1, "a"}, {0x4001, 0x01, 1, "b"}});
  ClearTestSurfaceRecords(surface);
  EXPECT_EQ(ToggleIndexEntry(list, 0), 0x8877 & 0x3FFF);
  EXPECT_FALSE(Expanded(0));
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(Drawn(kDrawBitmap).empty());
  EXPECT_EQ(Drawn(kDrawBitmap)[0].bitmapId, 201);
}

TEST_F(IndexTreeTest, ATapOnABranchsSecondRowTogglesItAndItsFirstGlyph) {
  Make({{0x8001, 0x81, 1, "bbbb aaaa"}, {0x4001, 0x01, 2, "c"}}, 60);
  ASSERT_EQ(IndexRowCount(*list), 3);
  ClearTestSurfaceRecords(surface);
  EXPECT_TRUE(HitTestIndex(list, Row(1).x + 1, 20) == (IndexHit{IndexHit::Kind::kToggled, 1}));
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
  const std::vector<IndexEntryState> snapshot = SaveIndexState(list);
  ASSERT_EQ(snapshot.size(), 10u) << "every entry, shown or not";
  EXPECT_EQ(SetIndexListSize(list, 200, 320), LayoutResult::kDone);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 5})) << "a layout starts from the data";
  RestoreIndexState(list, snapshot);
  EXPECT_EQ(ShownRows(), before);
  EXPECT_FALSE(Expanded(0)) << "closed by the user, closed after";
  for (int expanded : {5, 8}) EXPECT_TRUE(Expanded(expanded)) << expanded;
  EXPECT_EQ(list->visibleRows, 6);

  IndexList empty;
  EXPECT_TRUE(SaveIndexState(&empty).empty());
  std::vector<IndexEntryState> other = snapshot;
  other[5].key = 0x4099;  // the sixth entry differs: the rest keep what they have
  for (IndexEntryState& e : other) e.bits = kIndexVisible;
  Make(kTree);
  RestoreIndexState(list, other);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(Expanded(0));
  EXPECT_EQ(list->visibleRows, 6);
}

// Opening on a lesson opens every branch above it: its whole month shows.
TEST_F(IndexTreeTest, OpeningTheTreeToALesson) {
  struct Case {
    uint16_t lesson;
    std::optional<int> row;
    std::vector<int> shown;
  } cases[] = {
      {7, 9, {0, 1, 2, 5, 6, 7, 8, 9}},  // under C (collapsed) and D (hidden)
      {2, 3, {0, 1, 2, 3, 4, 5}},        // under B
      {1, 1, {0, 1, 2, 5}},              // shown already
      {0, std::nullopt, {0, 1, 2, 5}},
      {99, std::nullopt, {0, 1, 2, 5}},
  };
  for (const Case& c : cases) {
    Make(kTree);
    EXPECT_EQ(OpenToLesson(list, c.lesson), c.row) << c.lesson;
    EXPECT_EQ(ShownRows(), c.shown) << c.lesson;
    EXPECT_EQ(list->visibleRows, static_cast<int>(c.shown.size())) << c.lesson;
  }

  const std::vector<uint16_t> bookmarks = {7};
  MakeEmpty();
  ASSERT_EQ(LayOutIndex(list, AddBookmarkSection(IndexOf(kTree), bookmarks)), LayoutResult::kDone);
  std::optional<int> row = OpenToLesson(list, 7);
  EXPECT_EQ(row, 11) << "the tree's entry, not the bookmark's copy";
  EXPECT_TRUE(Shown(row.value_or(0)));
}

}  // namespace

}  // namespace dovrel
