// SPDX-License-Identifier: GPL-3.0-or-later
// Out of memory at each request the contents list makes through the
// program's handler: every refusal reaches the handler (the reader's tells
// the user, saves and quits), the calls fail cleanly, and the list lays out
// whole once memory is back.
#include "index/index_tree.h"
#include "index_fixture.h"
#include "platform/heap.h"
#include "tests/support/failing_heap.h"

namespace {

const std::vector<Entry> kEntries = {
    {0x8001, 0xC1, 1, "ba"}, {0x0002, 0x81, 2, "dc"}, {0x8003, 0x01, 2, "fe"}, {0x0004, 0x01, 3, "hg"},
};

class IndexMemory : public IndexListTest {
 protected:
  void SetUp() override {
    IndexListTest::SetUp();
    SetOutOfMemoryHandler([this] { ++handled; });
  }
  void TearDown() override {
    FailAllocationsAfter(-1);
    SetOutOfMemoryHandler(nullptr);
    IndexListTest::TearDown();
  }
  int handled = 0;
};

TEST_F(IndexMemory, EachRefusalReachesTheHandlerAndTheListRecovers) {
  PixelRect rect{0, 0, 240, 320};
  FontDescription font{};
  font.size = 16;
  font.fontBase = 1488;
  bool reachedTheEnd = false;
  for (int grants = 0; grants < 64 && !reachedTheEnd; ++grants) {
    handled = 0;
    DestroyIndexList(list);
    FailAllocationsAfter(grants);
    list = CreateIndexList(surface, &rect, font, glyphTable, 2);
    LayoutResult laidOut = LayoutResult::kNoView;
    uint16_t* snapshot = nullptr;
    if (list) {
      IndexData data = IndexOf(kEntries);
      laidOut = LayOutIndex(list, data, false);
      if (laidOut != LayoutResult::kDone) std::free(data.bytes);  // not taken on a refusal
      if (laidOut == LayoutResult::kDone) snapshot = SaveIndexState(list);
    }
    FailAllocationsAfter(-1);
    EXPECT_TRUE(laidOut == LayoutResult::kDone || laidOut == LayoutResult::kNoMemory || !list)
        << grants << ": " << static_cast<int>(laidOut);
    reachedTheEnd = list && laidOut == LayoutResult::kDone && snapshot;
    if (reachedTheEnd)
      EXPECT_EQ(handled, 0);
    else
      EXPECT_GE(handled, 1) << grants;
    ReleaseBlock(snapshot);
    if (!list) continue;
    ASSERT_EQ(LayOutIndex(list, IndexOf(kEntries), true), LayoutResult::kDone) << grants;
    EXPECT_EQ(list->rowCount, kEntries.size()) << grants;
    EXPECT_EQ(Row(0).textOffset, 4u) << grants;
  }
  EXPECT_TRUE(reachedTheEnd);
}

}  // namespace
