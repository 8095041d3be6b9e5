// SPDX-License-Identifier: GPL-3.0-or-later
// Paging by tapping the text, with the gutter strips around it.
#include "tests/shell/shell_fixture.h"

namespace dovrel {

namespace {

// Taps points in and around the text area and checks how many rows the view moves. The fixture
// stores a gutter, opens the longest lesson and makes sure there is room to page. A table then
// gives the flags, the point and the rows expected, and each case starts again from the same row.
constexpr int kGutter = 10;
constexpr int kStartRow = 20;

class Taps : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Stored before the lesson is opened, because the gutter is read at start-up.
    StoreSharedOption(u"SurroundingGutter", kGutter);
    OpenOn(LongestLesson());
    // The longest step tried is 8 rows, so with more than 10 left no forward tap is cut short.
    ASSERT_GT(View().lastTopRow, kStartRow + 10);
    ASSERT_EQ(View().left, kGutter);
    ASSERT_EQ(View().top, kGutter);
  }
  // The rows a tap moved from kStartRow.
  int RowsMoved(uint32_t flags, int x, int y, int painted) {
    // Flags, top row and painted rows are set anew, so a case does not inherit what the last one
    // left.
    app_.flags = flags;
    View().topRow = kStartRow;
    View().paintedRows = painted;
    Tap(x, y);
    return View().topRow - kStartRow;
  }
};

// Rows count forward as positive and back as negative; 9 painted rows make a page step of 9 - 1 =
// 8.
struct TapCase {
  const char* name;
  uint32_t flags;
  int x, y;
  int rows;
  int painted = 9;
};

TEST_F(Taps, ZonesStripsAndFlags) {
  const ArticleView& v = View();
  // The far edges still count: a tap at y = b pages, and b + 1 is already the lower strip.
  const int l = v.left, t = v.top, r = v.left + v.width, b = v.top + v.height;
  const int mx = l + v.width / 2, my = t + v.height / 2;
  const uint32_t d = kDefaultFlags;  // top/bottom halves, a page less one row
  const uint32_t leftRight = d & ~kFlagTapAxisVertical;
  const uint32_t noPaging = d & ~kFlagTapPaging;
  const uint32_t tapHalf = (d & ~kFlagTapPageStepMask) | 4u << kFlagTapPageStepShift;
  // The same step given to the keys, which must leave a tap at 8 rows.
  const uint32_t keyHalf = (d & ~kFlagKeyPageStepMask) | 4u << kFlagKeyPageStepShift;
  const TapCase cases[] = {
      {"exact middle pages forward", d, mx, my, +8},
      {"just above the middle pages back", d, mx, my - 1, -8},
      {"lower half pages forward", d, mx, b, +8},
      {"left gutter strip", d, l - kGutter, my, +8},
      {"right gutter strip", d, r + kGutter, my, +8},
      {"upper gutter strip pages back", d, mx, t - kGutter, -8},
      {"lower gutter strip does nothing", d, mx, b + 1, 0},
      {"beyond the left strip", d, l - kGutter - 1, my, 0},
      {"beyond the right strip", d, r + kGutter + 1, my, 0},
      {"above the upper strip", d, mx, t - kGutter - 1, 0},
      {"tap paging off", noPaging, mx, my, 0},
      {"tap paging off, upper half", noPaging, mx, t, 0},
      {"left/right axis: left half back, lower row", leftRight, mx - 1, b - 1, -8},
      {"left/right axis: exact middle forward, upper row", leftRight, mx, t, +8},
      {"tap page step 4: half a page", tapHalf, mx, my, +4},
      {"key page step does not change taps", keyHalf, mx, my, +8},
      {"no row painted: one row", d, mx, b, +1, 0},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RowsMoved(c.flags, c.x, c.y, c.painted), c.rows);
  }
}

}  // namespace

}  // namespace dovrel
