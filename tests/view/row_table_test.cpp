// SPDX-License-Identifier: GPL-3.0-or-later
// The row engine's cases, run against each of its users through a small
// adapter: rows laid out from a list of heights, then the last top row, the
// first entry shown from a top row, and scrolling.
#include <memory>
#include <utility>
#include <vector>

#include "index/index_list.h"
#include "tests/index/index_fixture.h"
#include "view/line_parts.h"
#include "view/row_table.h"
#include "view/scroll.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

enum class RowKind { kPlain, kGap, kHidden };

struct TestRow {
  int height;  // 12, 16 or 20: the small, body and large fonts of size 16
  RowKind kind = RowKind::kPlain;
};

// The article view: an entry is a paragraph of two letters in the style of
// its height; a gap entry has the gap bit (never the lesson's last).
class ArticleViewRows {
 public:
  static constexpr RowEnd kEnd = RowEnd::kPassOnce;
  static bool Takes(RowKind kind) { return kind != RowKind::kHidden; }

  ArticleViewRows() : surface_(CreateTestSurface()) {}
  ~ArticleViewRows() {
    view_.reset();
    DestroyTestSurface(surface_);
  }

  void LayOut(const std::vector<TestRow>& rows, int height) {
    FontDescription font{};
    font.size = 16;
    font.fontBase = kFontBaseUnicode;
    PixelRect rect{0, 0, 100, height};
    view_ = CreateArticleView(surface_, &rect, font, 0);
    std::vector<Record> records;
    for (const TestRow& row : rows) records.push_back(Record{StyleOf(row), 0, "ab"});
    ASSERT_EQ(LoadViewText(view_.get(), OwnedText(records)), LayoutResult::kDone);
    ASSERT_EQ(view_->lines.size(), rows.size());
  }
  int LastTopRow() const { return view_->lastTopRow; }
  int TopRow() const { return view_->topRow; }
  void SetTopRow(int row) { view_->topRow = static_cast<uint16_t>(row); }
  ScrollOutcome Scroll(int delta, bool clamp, Repaint repaint) { return ScrollViewRows(*view_, delta, repaint, clamp); }
  // The first entry painted from the top row, and the pixels above it.
  std::pair<size_t, int> FirstShown() {
    VisibleStart start = FindFirstVisible(view_.get());
    return {static_cast<size_t>(start.line - view_->lines.data()), start.y - view_->top};
  }

 private:
  static uint8_t StyleOf(const TestRow& row) {
    uint8_t key = row.height == 12 ? 0x03 : row.height == 20 ? 0x05 : 0x01;
    return row.kind == RowKind::kGap ? key | kStyleGap : key;
  }

  Surface* surface_;
  ArticleViewOwner view_;
};

// The contents list: an entry is a row of one letter in the style of its
// height, shown or hidden; it has no gap rows. Each scroll checks that the
// list painted exactly when it says so.
class ContentsListRows {
 public:
  static constexpr RowEnd kEnd = RowEnd::kHeld;
  static bool Takes(RowKind kind) { return kind != RowKind::kGap; }

  ContentsListRows() : surface_(CreateTestSurface()) {}
  ~ContentsListRows() {
    list_.reset();
    DestroyTestSurface(surface_);
  }

  void LayOut(const std::vector<TestRow>& rows, int height) {
    FontDescription font{};
    font.size = 16;
    font.fontBase = 1488;
    PixelRect rect{0, 0, 100, height};
    list_ = CreateIndexList(surface_, &rect, font, nullptr);
    std::vector<Entry> entries;
    for (const TestRow& row : rows)
      entries.push_back(Entry{static_cast<uint16_t>(0x4001 + entries.size()), StyleOf(row), 0, "a"});
    ASSERT_EQ(LayOutIndex(list_.get(), IndexOf(entries)), LayoutResult::kDone);
    ASSERT_EQ(list_->rows.size(), rows.size());
  }
  int LastTopRow() const { return list_->lastTopRow; }
  int TopRow() const { return list_->topRow; }
  void SetTopRow(int row) { list_->topRow = static_cast<uint16_t>(row); }
  ScrollOutcome Scroll(int delta, bool clamp, Repaint repaint) {
    ClearTestSurfaceRecords(surface_);
    const ScrollOutcome outcome = ScrollIndexList(*list_, delta, repaint, clamp);
    EXPECT_EQ(!TestSurfaceRecords(surface_).empty(), outcome == ScrollOutcome::kPainted) << "painted as it says";
    return outcome;
  }
  // The first row painted from, and how far down the first text stands.
  std::pair<size_t, int> FirstShown() {
    ClearTestSurfaceRecords(surface_);
    PaintIndexList(list_.get(), true);
    int above = 0;
    for (const TestDrawRecord& r : TestSurfaceRecords(surface_))
      if (r.kind == kDrawText) {
        above = r.rect.top - list_->top;
        break;
      }
    return {static_cast<size_t>(IndexStartRow(*list_)), above};
  }

 private:
  static uint8_t StyleOf(const TestRow& row) {
    uint8_t key = row.height == 12 ? 0x03 : row.height == 20 ? 0x05 : 0x01;
    return row.kind == RowKind::kHidden ? key : key | kIndexVisible;
  }

  Surface* surface_;
  std::unique_ptr<IndexList> list_;
};

// The engine alone, with the rule the contents list keeps (held to the last
// top row; rows not shown take none).
class HeldRows {
 public:
  static constexpr RowEnd kEnd = RowEnd::kHeld;
  static bool Takes(RowKind) { return true; }

  size_t Entries() const { return rows_.size(); }
  int RowsAt(size_t entry) const {
    switch (rows_[entry].kind) {
      case RowKind::kHidden: return 0;
      case RowKind::kGap: return 2;
      default: return 1;
    }
  }
  int HeightAt(size_t entry) const { return rows_[entry].height; }

  void LayOut(const std::vector<TestRow>& rows, int height) {
    rows_ = rows;
    range_ = RowRange{RowOfEntry(*this, rows.size()), 0};
    range_.lastTopRow = dovrel::LastTopRow(*this, range_.rowCount, height);
  }
  int LastTopRow() const { return range_.lastTopRow; }
  int TopRow() const { return top_; }
  void SetTopRow(int row) { top_ = static_cast<uint16_t>(row); }
  ScrollOutcome Scroll(int delta, bool clamp, Repaint repaint) {
    std::optional<int> to = ScrolledTopRow(top_, delta, clamp, kEnd, range_);
    if (!to) return ScrollOutcome::kUnmoved;
    return StoreTopRow(top_, *to, repaint, [] { return true; });
  }
  std::pair<size_t, int> FirstShown() {
    top_ = static_cast<uint16_t>(TopRowInside(top_, range_));
    RowStart start = EntryAtRow(*this, top_);
    return {start.entry, start.rowsAbove > 0 ? start.rowsAbove * HeightAt(start.entry - 1) : 0};
  }

 private:
  std::vector<TestRow> rows_;
  RowRange range_;
  uint16_t top_ = 0;
};

template <class Rows>
class RowEngineTest : public ::testing::Test {
 protected:
  // Lays out the rows when the user has every kind among them.
  bool LayOut(const std::vector<TestRow>& rows, int height) {
    for (const TestRow& row : rows)
      if (!Rows::Takes(row.kind)) return false;
    rows_.LayOut(rows, height);
    return true;
  }

  Rows rows_;
};

using RowUsers = ::testing::Types<ArticleViewRows, ContentsListRows, HeldRows>;
TYPED_TEST_SUITE(RowEngineTest, RowUsers);

std::vector<TestRow> Plain(int count, int height = 16) { return std::vector<TestRow>(count, TestRow{height}); }

constexpr TestRow kGap16{16, RowKind::kGap};
constexpr TestRow kHidden16{16, RowKind::kHidden};
constexpr TestRow kHidden20{20, RowKind::kHidden};

struct LastTopCase {
  const char* name;
  std::vector<TestRow> rows;
  int height;
  int lastTopRow;
};

TYPED_TEST(RowEngineTest, LastTopRowLeavesTheHeightFull) {
  const LastTopCase cases[] = {
      {"six whole rows of 16 in 100", Plain(20), 100, 14},
      {"all fit", Plain(5), 100, 0},
      {"exactly full", Plain(5), 80, 0},
      {"mixed heights, up to the first that does not fit", {{12}, {20}, {16}, {12}}, 30, 2},
      {"the last row taller than the height: none counts", {{16}, {16}, {20}}, 18, 3},
      {"a taller row above stops the count", {{20}, {16}, {16}}, 40, 1},
      {"gap rows count as rows", {kGap16, kGap16, kGap16, {16}}, 80, 2},
      {"a gap row may count without its line", {kGap16, {16}}, 40, 1},
      {"hidden rows take no room and no row", {{16}, kHidden16, {16}}, 40, 0},
      {"a hidden row too tall still stops the count", {{16}, kHidden20, {16}}, 30, 1},
  };
  for (const LastTopCase& c : cases) {
    if (!this->LayOut(c.rows, c.height)) continue;
    EXPECT_EQ(this->rows_.LastTopRow(), c.lastTopRow) << c.name;
  }
}

struct FirstShownCase {
  int topRow;
  size_t entry;
  int pixelsAbove;
};

TYPED_TEST(RowEngineTest, TheTopRowFindsTheFirstEntryShown) {
  // Rows: 0 | 1, 2 (its gap) | 3 | 4; in 40 the last top row is 3.
  if (!this->LayOut({{16}, kGap16, {16}, {16}}, 40)) return;
  const FirstShownCase cases[] = {
      {0, 0, 0}, {1, 1, 0}, {2, 2, 16},  // on the gap row: the gap shows above the next line
      {3, 2, 0}, {5, 4, 0},              // all rows above: nothing shown
      {9, 2, 0},                         // beyond the rows: back to the last top row
  };
  for (const FirstShownCase& c : cases) {
    this->rows_.SetTopRow(c.topRow);
    EXPECT_EQ(this->rows_.FirstShown(), std::make_pair(c.entry, c.pixelsAbove)) << "top row " << c.topRow;
  }
}

TYPED_TEST(RowEngineTest, TheTopRowFindsTheFirstOfPlainRows) {
  if (!this->LayOut(Plain(5), 40)) return;  // the last top row 3
  const FirstShownCase cases[] = {
      {0, 0, 0}, {2, 2, 0}, {5, 5, 0},  // all rows above: nothing shown
      {6, 3, 0},                        // beyond the rows, as after a collapse: back to the last top row
  };
  for (const FirstShownCase& c : cases) {
    this->rows_.SetTopRow(c.topRow);
    EXPECT_EQ(this->rows_.FirstShown(), std::make_pair(c.entry, c.pixelsAbove)) << "top row " << c.topRow;
  }
}

TYPED_TEST(RowEngineTest, HiddenRowsArePassedOverByTheTopRow) {
  if (!this->LayOut({kHidden16, {16}, kHidden16, {16}, {16}}, 100)) return;
  this->rows_.SetTopRow(1);
  EXPECT_EQ(this->rows_.FirstShown(), std::make_pair(size_t{2}, 0)) << "the hidden row after is the painter's to skip";
}

struct Move {
  int to;
  ScrollOutcome outcome;
};

struct ScrollCase {
  int from;
  int delta;
  bool clamp;
  Repaint repaint;
  Move held;      // RowEnd::kHeld
  Move passOnce;  // RowEnd::kPassOnce
};

constexpr ScrollOutcome kUnmoved = ScrollOutcome::kUnmoved;
constexpr ScrollOutcome kMoved = ScrollOutcome::kMoved;
constexpr ScrollOutcome kPainted = ScrollOutcome::kPainted;

TYPED_TEST(RowEngineTest, ScrollingMovesAndClamps) {
  if (!this->LayOut(Plain(20), 100)) return;  // 20 rows, the last top row 14
  ASSERT_EQ(this->rows_.LastTopRow(), 14);
  constexpr Repaint kNone = Repaint::kNone, kWhenMoved = Repaint::kWhenMoved, kAlways = Repaint::kAlways;
  const ScrollCase cases[] = {
      {3, -5, true, kNone, {0, kMoved}, {0, kMoved}},                 // below row 0
      {0, -1, true, kWhenMoved, {0, kUnmoved}, {0, kUnmoved}},        // nothing moved, nothing painted
      {0, 0, false, kWhenMoved, {0, kUnmoved}, {0, kUnmoved}},
      {14, 6, true, kNone, {14, kUnmoved}, {14, kUnmoved}},           // at the last top row
      {12, 6, true, kNone, {14, kMoved}, {18, kMoved}},               // a page may pass the last top row ...
      {18, 1, true, kNone, {14, kMoved}, {18, kUnmoved}},             // ... and the next one is refused
      {18, 5, false, kNone, {14, kMoved}, {18, kUnmoved}},            // past the rows, from beyond the last top row
      {20, -1, true, kNone, {14, kMoved}, {19, kMoved}},              // up from the very end
      {12, 20, false, kNone, {14, kMoved}, {14, kMoved}},             // past the rows: the last top row
      {16, 2, false, kNone, {18, kMoved}, {18, kMoved}},              // unclamped within the rows
      {5, 2, true, kWhenMoved, {7, kPainted}, {7, kPainted}},
      {5, 0, true, kAlways, {5, kPainted}, {5, kPainted}},            // painted without a move
      {14, 6, true, kAlways, {14, kPainted}, {14, kUnmoved}},         // a refused move paints nothing
  };
  for (const ScrollCase& c : cases) {
    const Move& expected = TypeParam::kEnd == RowEnd::kHeld ? c.held : c.passOnce;
    this->rows_.SetTopRow(c.from);
    EXPECT_EQ(this->rows_.Scroll(c.delta, c.clamp, c.repaint), expected.outcome) << c.from << " by " << c.delta;
    EXPECT_EQ(this->rows_.TopRow(), expected.to) << c.from << " by " << c.delta;
  }
}

TYPED_TEST(RowEngineTest, NothingScrollsWhenAllRowsFit) {
  if (!this->LayOut(Plain(5), 100)) return;
  for (int delta : {1, 3}) {
    this->rows_.SetTopRow(0);
    EXPECT_EQ(this->rows_.Scroll(delta, true, Repaint::kWhenMoved), ScrollOutcome::kUnmoved) << delta;
    EXPECT_EQ(this->rows_.TopRow(), 0) << delta;
  }
}

}  // namespace

}  // namespace dovrel
