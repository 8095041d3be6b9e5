// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting on the page: points of the text area to the lesson's bytes, in
// reading order, through the runs painting places; and the selection drawn.
#include <array>

#include "view/paint.h"
#include "view/reading_text.h"
#include "view/screen_runs.h"
#include "view/scroll.h"
#include "view/selection.h"
#include "view/text_hit.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

// Rows of 10 pixels in a view 100 wide; letters 8 wide, points none.
// Right to left in stored order: the first line on screen is "ijklmnop" at
// x 36..100, read from its right end; then "abcdefgh", then a gap row.
// "Latin text" at x 0..80 on row 3 (y 30). Last a paragraph with an 18
// pixel column: "gfedc" at 37..77 and its column word "ba" at 79..95 on row
// 4, "kjih" on row 5.
const std::vector<Record> kPage = {
    {0xB1, 0, "abcdefgh ijklmnop"}, {0x01, 0, "Latin text"}, {0x31, 0x85, "kjih gfedc ba"}};

struct Bytes {
  size_t record;
  int from, to;  // within the record's stored text
  bool operator==(const Bytes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bytes& b) {
  return out << "record " << b.record << " [" << b.from << ", " << b.to << ")";
}

class Selecting : public ViewTest {
 protected:
  void Open(const std::vector<Record>& records, int height = 200) {
    TestSurfaceMetrics metrics;
    metrics.maxCharWidth = 12;
    MakeView(100, height, 10, metrics);
    ASSERT_EQ(Load(records), LayoutResult::kDone);
    ASSERT_TRUE(BuildReadingMap(view->text, &map));
  }

  ReadingSpan Drag(int x0, int y0, int x1, int y1) {
    std::vector<ScreenRun> runs = ScreenRuns(view);
    return Joined(LetterAt(runs, map, x0, y0), LetterAt(runs, map, x1, y1));
  }

  // The stored bytes whose characters the span holds, as runs per record.
  std::vector<Bytes> BytesOf(ReadingSpan span) {
    std::vector<Bytes> out;
    for (size_t r = 0; r < records_.size(); ++r)
      for (int i = 0; i < static_cast<int>(records_[r].text.size()); ++i) {
        uint32_t unit = map.firstUnit[Offset(r) + i];
        if (unit == ReadingMap::kNone || unit < span.begin || unit >= span.end) continue;
        if (!out.empty() && out.back().record == r && out.back().to == i)
          ++out.back().to;
        else
          out.push_back({r, i, i + 1});
      }
    return out;
  }

  ReadingMap map;
};

TEST_F(Selecting, APressAndAReleaseSelectTheLettersBetweenInReadingOrder) {
  const struct {
    const char* name;
    std::array<int, 4> drag;  // press x, y, release x, y
    std::vector<Bytes> bytes;
  } cases[] = {
      {"within a right-to-left line", {80, 5, 56, 5}, {{0, 11, 15}}},
      {"dragged the other way", {56, 5, 80, 5}, {{0, 11, 15}}},
      {"across lines, with the blank at the break", {48, 5, 88, 15}, {{0, 6, 11}}},
      {"across a paragraph gap", {48, 15, 12, 35}, {{0, 0, 2}, {1, 0, 2}}},
      {"on a left-to-right line", {4, 35, 36, 35}, {{1, 0, 5}}},
      {"a release in the gap row keeps to the line above", {48, 15, 48, 25}, {{0, 1, 2}}},
      {"a release right of a line's end", {48, 15, 99, 15}, {{0, 1, 8}}},
      {"at the column word, into its line", {91, 45, 73, 45}, {{2, 9, 13}}},
      {"beyond the last row, to the last letter", {48, 15, 50, 190}, {{0, 0, 2}, {1, 0, 10}, {2, 0, 13}}},
      {"above the first row, from the first letter", {50, -5, 88, 5}, {{0, 15, 17}}},
  };
  Open(kPage);
  for (const auto& c : cases) {
    auto [x0, y0, x1, y1] = c.drag;
    EXPECT_EQ(BytesOf(Drag(x0, y0, x1, y1)), c.bytes) << c.name;
  }
}

// Points stand before their letter in stored order and take no width.
TEST_F(Selecting, ALetterComesWithItsPoints) {
  Open({{0xB1, 0, "x\x15yz"}});  // x 76..84, y 84..92 carrying point 21, z 92..100
  EXPECT_EQ(BytesOf(Drag(88, 5, 88, 5)), (std::vector<Bytes>{{0, 1, 3}}));
  PixelRect box{};
  ASSERT_TRUE(CharacterBox(ScreenRuns(view), map, map.firstUnit[Offset(0) + 1], &box)) << "the point";
  EXPECT_EQ(box.left, 84) << "a point stands in its letter's cell";
  EXPECT_EQ(box.right, 92);
}

TEST_F(Selecting, WordsAndParagraphsAroundALetter) {
  Open({{0xB1, 0, ".fed ,cba"}, {0xB1, 0, "ihg"}});  // reads "abc, def."
  ReadingSpan letter = Drag(92, 5, 92, 5);             // 'b'
  EXPECT_EQ(BytesOf(WordAround(map, letter)), (std::vector<Bytes>{{0, 6, 9}})) << "without its comma";
  EXPECT_EQ(BytesOf(ParagraphAround(map, letter)), (std::vector<Bytes>{{0, 0, 9}}));
  EXPECT_EQ(BytesOf(WordAround(map, Drag(60, 5, 60, 5))), (std::vector<Bytes>{{0, 4, 5}})) << "a blank stays";
}

TEST_F(Selecting, TheSelectionIsDrawnWhereverItsLinesStand) {
  Open(kPage, 30);
  SetSelection(view, Drag(48, 5, 88, 15));  // "ji" on row 0, "hg" on row 1
  auto fills = [&] {
    ClearTestSurfaceRecords(surface);
    EXPECT_EQ(PaintArticleView(view, true), Painted::kDrawn);
    std::vector<std::array<int, 3>> out;  // left, top, right
    for (const TestDrawRecord& r : Drawn(kDrawFill))
      if (r.colour == view->selectionBackground) out.push_back({r.rect.left, r.rect.top, r.rect.right});
    return out;
  };
  EXPECT_EQ(fills(), (std::vector<std::array<int, 3>>{{36, 0, 52}, {84, 10, 100}}));
  ScrollViewRows(*view, 1, Repaint::kNone, true);
  EXPECT_EQ(fills(), (std::vector<std::array<int, 3>>{{84, 0, 100}})) << "scrolled a row";
  ClearSelection(view);
  EXPECT_TRUE(fills().empty());
}

}  // namespace

}  // namespace dovrel
