// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_dialog.h"

#include <gtest/gtest.h>

#include "index/index_cursor.h"
#include "index/index_tree.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "tests/index/index_fixture.h"

namespace dovrel {

namespace {

struct FakeDialogHost final : IndexDialogHost {
  explicit FakeDialogHost(Surface* s) : surface(s) {}
  Surface* ListSurface() override { return surface; }
  void ShowList() override { ++shown; }
  void SetScrollBar(int last, int position) override { scrollBar = {last, position}; }
  void EndDialog(IndexDialogCommand command) override { ended.push_back(command); }
  Surface* surface;
  int shown = 0;
  std::pair<int, int> scrollBar{-1, -1};
  std::vector<IndexDialogCommand> ended;
};

using Ended = std::vector<IndexDialogCommand>;
constexpr IndexDialogCommand kOk = IndexDialogCommand::kOk, kCancel = IndexDialogCommand::kCancel;

// The dialog over the built-in contents: twelve months, the first expanded.
class IndexDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetResourceTable(BuiltInResources());
    surface_ = CreateTestSurface();
    host_.surface = surface_;
    app_.font.size = 16;
    app_.font.fontBase = 1488;
    app_.currentLesson = 1;
  }
  void TearDown() override {
    OnIndexDialogDestroy(state_);
    DestroyTestSurface(surface_);
    SetResourceTable(previous_);
  }
  // Opens the dialog as RunIndexDialog does, without ending it.
  void Open(uint16_t lesson, int width = 240, int height = 320) {
    app_.currentLesson = lesson;
    state_ = IndexDialogState{};
    state_.app = &app_;
    state_.result = lesson;
    OnIndexDialogInit(state_, host_, width, height);
    OnIndexDialogPaint(state_);
  }
  IndexList& List() { return *state_.list; }
  // The first shown row of a lesson, or -1.
  int RowOf(uint16_t lesson) {
    for (int i = 0; i < IndexRowCount(List()); ++i)
      if (List().rows[i].key == 0x4000 + lesson && (List().rows[i].style & kIndexVisible)) return i;
    return -1;
  }
  // A point on that row's text, when it is in view.
  std::pair<int, int> PointOn(int row) {
    int y = 0;
    for (int i = IndexStartRow(List()); i < row; ++i)
      if (List().rows[i].style & kIndexVisible) y += List().rows[i].height;
    return {List().rows[row].x + 1, y + 1};
  }

  const ResourceTable* previous_ = nullptr;
  Surface* surface_ = nullptr;
  FakeDialogHost host_{nullptr};
  AppState app_{};
  IndexDialogState state_{};
};

TEST_F(IndexDialogTest, ResultsOfTheWaysOut) {
  auto run = [&](std::function<void(IndexDialogState&)> act) {
    return RunIndexDialog(state_, app_, [&](IndexDialogState& s) {
      OnIndexDialogInit(s, host_, 240, 320);
      act(s);
    });
  };
  app_.currentLesson = 5;
  EXPECT_EQ(run([](IndexDialogState& s) { OnIndexDialogCommand(s, kCancel); }), std::nullopt);
  EXPECT_EQ(run([](IndexDialogState& s) {
              ToggleIndexEntry(s.list.get(), 0);
              OnIndexDialogCommand(s, kCancel);
            }),
            std::nullopt)
      << "Cancel whatever was expanded";
  EXPECT_EQ(run([](IndexDialogState& s) { OnIndexDialogCommand(s, kOk); }), 5) << "OK: the lesson it opened with";
  EXPECT_EQ(host_.ended, (Ended{kCancel, kCancel, kOk}));
  EXPECT_EQ(state_.list, nullptr) << "the list ends with the dialog";
}

TEST_F(IndexDialogTest, ATapOnALessonEndsWithThatLesson) {
  app_.bookmarks = {12};
  for (uint16_t lesson : {3, 1, 12}) {  // another, the one shown, the bookmark at the head
    host_.ended.clear();
    Open(1);
    int row = RowOf(lesson);
    ASSERT_GE(row, 0) << lesson;
    auto [x, y] = PointOn(row);
    OnIndexDialogTap(state_, x, y);
    EXPECT_EQ(state_.result, lesson);
    EXPECT_EQ(host_.ended, Ended{kOk});
    OnIndexDialogDestroy(state_);
  }
  Open(1);
  EXPECT_EQ(RowOf(12), 1) << "bookmarks head the list";
}

TEST_F(IndexDialogTest, ABranchTapTogglesAndUpdatesTheScrollRange) {
  Open(1);
  int last = host_.scrollBar.first;
  // Collapsing the month leaves fewer shown rows, so the last top row drops and the host has to be
  // told the new range.
  OnIndexDialogTap(state_, 239, 1);  // the first month, expanded
  EXPECT_TRUE(host_.ended.empty());
  EXPECT_LT(host_.scrollBar.first, last);
  EXPECT_EQ(host_.scrollBar.first, List().lastTopRow);
}

// The key of the entry under the cursor.
uint16_t CursorKey(const IndexList& list) { return list.cursor ? list.rows[*list.cursor].key : 0; }

// Opened on lesson 64: Tevet open, the lesson marked and under the cursor;
// then a walk with the keys alone, each step checked against where the
// cursor stands and whether the cursor's rows are in view.
TEST_F(IndexDialogTest, TheCursorWalksTheTreeWithTheKeys) {
  Open(64, 240, 200);
  EXPECT_EQ(List().markedKey, 0x4040);
  EXPECT_EQ(CursorKey(List()), 0x4040);
  EXPECT_TRUE(CursorFits(List()));
  EXPECT_EQ(RowOf(59) >= 0 && RowOf(78) >= 0, true) << "the whole month shows";
  EXPECT_EQ(List().topRow, ShownRowsBefore(List(), IndexEntryStart(&List(), RowOf(59)) - 1))
      << "the month's heading at the top";
  const uint16_t kTevet = 0x800A, kTishrei = 0x8007, kElul = 0x8006;
  struct Step {
    Key key;
    uint16_t cursor;  // the entry's key after the step
    int tevetRows;    // Tevet's lessons shown: -1 any
  } steps[] = {
      {Key::kDown, 0x4041, 20}, {Key::kUp, 0x4040, 20},  {Key::kLeft, kTevet, 20},
      {Key::kLeft, kTevet, 0},  {Key::kUp, 0x8009, 0},   {Key::kDown, kTevet, 0},
      {Key::kRight, kTevet, 20}, {Key::kRight, 0x403B, 20}, {Key::kEnd, kElul, 20},
      {Key::kHome, kTishrei, 20}, {Key::kEnter, kTishrei, 20}, {Key::kDown, 0x8008, 20},
  };
  auto tevetRows = [&] {
    int n = 0;
    for (uint16_t lesson = 59; lesson <= 78; ++lesson) n += RowOf(lesson) >= 0;
    return n;
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "key " << static_cast<int>(s.key) << " to " << std::hex << s.cursor);
    EXPECT_EQ(OnIndexDialogKey(state_, s.key), KeyResult::kHandled);
    EXPECT_EQ(CursorKey(List()), s.cursor);
    EXPECT_EQ(tevetRows(), s.tevetRows);
    EXPECT_TRUE(CursorFits(List()));
    EXPECT_EQ(host_.scrollBar.second, List().topRow);
  }
  EXPECT_FALSE(List().rows[0].style & kIndexVisible && RowOf(1) >= 0) << "Enter closed Tishrei";
  EXPECT_EQ(OnIndexDialogKey(state_, Key::kSpace), KeyResult::kNotHandled) << "other keys are not the list's";

  int before = ShownRowsBefore(List(), *List().cursor);
  OnIndexDialogKey(state_, Key::kPageDown);
  EXPECT_EQ(ShownRowsBefore(List(), *List().cursor), before + List().rowsPainted - 1) << "a page less a row";
  EXPECT_TRUE(host_.ended.empty());
  OnIndexDialogKey(state_, Key::kPageUp);
  EXPECT_EQ(ShownRowsBefore(List(), *List().cursor), before);

  OnIndexDialogKey(state_, Key::kEnd);
  OnIndexDialogKey(state_, Key::kRight);  // Elul opens
  OnIndexDialogKey(state_, Key::kRight);  // its first week
  OnIndexDialogKey(state_, Key::kRight);
  OnIndexDialogKey(state_, Key::kRight);  // that week's first lesson
  uint16_t lesson = CursorKey(List()) & 0x3FFF;
  EXPECT_GT(lesson, 200);
  EXPECT_EQ(OnIndexDialogKey(state_, Key::kEnter), KeyResult::kHandled);
  EXPECT_EQ(state_.result, lesson);
  EXPECT_EQ(host_.ended, Ended{kOk});
}

TEST_F(IndexDialogTest, ScrollRequests) {
  Open(1);
  int page = List().rowsPainted;
  int last = List().lastTopRow;
  ASSERT_GT(page, 1);
  struct Case {
    ScrollAction action;
    int thumb, top;
  };
  const std::vector<Case> cases = {
      {ScrollAction::kLineDown, 0, 1},   {ScrollAction::kPageDown, 0, std::min(last, 1 + page)},
      {ScrollAction::kTop, 0, 0},        {ScrollAction::kBottom, 0, 1},
      {ScrollAction::kThumbTrack, 3, 3}, {ScrollAction::kThumbPosition, 2, 2},
      {ScrollAction::kPageUp, 0, 0},     {ScrollAction::kLineUp, 0, 0},
  };
  for (const Case& c : cases) {
    OnIndexDialogScroll(state_, c.action, c.thumb);
    EXPECT_EQ(List().topRow, c.top) << static_cast<int>(c.action);
    EXPECT_EQ(host_.scrollBar.second, c.top) << static_cast<int>(c.action);
  }
}

TEST_F(IndexDialogTest, OpensOnTheLessonsBranchAndKeepsItAcrossASize) {
  Open(100);  // in a collapsed month
  int row = RowOf(100);
  ASSERT_GE(row, 0);
  OnIndexDialogKey(state_, Key::kHome);
  OnIndexDialogKey(state_, Key::kEnter);  // Tishrei, open in the data, closed
  OnIndexDialogKey(state_, Key::kEnd);
  OnIndexDialogSize(state_, 180, 300);
  EXPECT_GE(RowOf(100), 0) << "shown after the new layout";
  EXPECT_LT(RowOf(1), 0) << "closed by the user, closed after";
  EXPECT_EQ(CursorKey(List()), 0x8006) << "the cursor stays on its entry";
  int lastTop = List().lastTopRow;
  EXPECT_EQ(List().topRow, lastTop);
  OnIndexDialogSize(state_, 180, 400);
  EXPECT_LT(List().lastTopRow, lastTop);
  EXPECT_EQ(List().topRow, List().lastTopRow) << "a taller list shows more rows above, none blank below";
  OnIndexDialogSize(state_, 240, 2000);
  EXPECT_EQ(List().lastTopRow, 0);
  EXPECT_EQ(List().topRow, 0) << "all rows fit: back to the top";
  EXPECT_EQ(host_.scrollBar, std::make_pair(0, 0));
}

}  // namespace

}  // namespace dovrel
