/*
 * Drives the contents dialog by calling its event functions directly, with a fake host in place of
 * a window. Open fills the state, lays out the list and paints it; the tests then send taps, keys,
 * scroll requests or sizes and read the outcome from the state, the list and what the host noted.
 * The list lives until OnIndexDialogDestroy, so an open dialog has to be destroyed before Open is
 * called again.
 */
#include "index/index_dialog.h"

#include <gtest/gtest.h>

#include "index/index_tree.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "tests/index/index_fixture.h"

namespace {

struct FakeDialogHost final : IndexDialogHost {
  explicit FakeDialogHost(Surface* s) : surface(s) {}
  Surface* ListSurface() override { return surface; }
  void ShowList() override { ++shown; }
  void SetScrollBar(int last, int position) override { scrollBar = {last, position}; }
  // Notes the code and closes nothing, so a test can still read the list afterwards and has to
  // destroy the dialog itself.
  void EndDialog(int code) override { ended.push_back(code); }
  Surface* surface;
  int shown = 0;
  std::pair<int, int> scrollBar{-1, -1};
  std::vector<int> ended;
};

// The dialog over the built-in contents: twelve months, the first expanded.
class IndexDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The earlier table is kept so that TearDown can put it back for the tests that follow.
    previous_ = SetResourceTable(BuiltInResources());
    surface_ = CreateTestSurface();
    host_.surface = surface_;
    app_.font.size = 16;
    app_.font.fontBase = 1488;
    app_.currentLesson = 1;
  }
  void TearDown() override {
    // This also runs after a test whose dialog has already ended, so it has to accept a state
    // without a list. It comes first because the list draws on the surface destroyed next.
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
    // Painting sets rowsPainted, which ScrollRequests takes as the page size.
    OnIndexDialogPaint(state_);
  }
  IndexList& List() { return *state_.list; }
  // The first shown row of a lesson, or -1.
  int RowOf(uint16_t lesson) {
    for (int i = 0; i < List().rowCount; ++i)
      if (List().rows[i].key == 0x4000 + lesson && (List().rows[i].style & kIndexVisible)) return i;
    return -1;
  }
  // A point on that row's text, when it is in view.
  std::pair<int, int> PointOn(int row) {
    int y = 0;
    // Hidden rows take no height. The extra pixel in y matters because a row's lower edge still
    // belongs to it: with 16-pixel rows the third shown row is hit at 33, while 32 would hit the
    // second.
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
  EXPECT_EQ(run([](IndexDialogState& s) { OnIndexDialogCommand(s, kIndexDialogCancel); }), 0);
  EXPECT_EQ(run([](IndexDialogState& s) {
              ToggleIndexEntry(s.list, 0);
              OnIndexDialogCommand(s, kIndexDialogCancel);
            }),
            0)
      << "Cancel whatever was expanded";
  EXPECT_EQ(run([](IndexDialogState& s) { OnIndexDialogCommand(s, kIndexDialogOk); }), 5) << "OK: the lesson it opened with";
  EXPECT_EQ(host_.ended, (std::vector<int>{kIndexDialogCancel, kIndexDialogCancel, kIndexDialogOk}));
  EXPECT_EQ(state_.list, nullptr) << "the list ends with the dialog";
}

TEST_F(IndexDialogTest, ATapOnALessonEndsWithThatLesson) {
  app_.bookmarkList = new uint16_t[2]{12, 0};
  app_.bookmarkCount = 1;
  // The bookmark's copy has the same key as the lesson, so RowOf finds the copy first and a tap on
  // it yields plain 12.
  for (uint16_t lesson : {3, 1, 12}) {  // another, the one shown, the bookmark at the head
    host_.ended.clear();
    Open(1);
    int row = RowOf(lesson);
    ASSERT_GE(row, 0) << lesson;
    auto [x, y] = PointOn(row);
    OnIndexDialogTap(state_, x, y);
    EXPECT_EQ(state_.result, lesson);
    EXPECT_EQ(host_.ended, std::vector<int>{kIndexDialogOk});
    OnIndexDialogDestroy(state_);
  }
  Open(1);
  // Row 0 is the heading.
  EXPECT_EQ(RowOf(12), 1) << "bookmarks head the list";
  delete[] app_.bookmarkList;
  app_.bookmarkList = nullptr;
  app_.bookmarkCount = 0;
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

TEST_F(IndexDialogTest, KeysMoveOneRow) {
  Open(1);
  ASSERT_GT(List().lastTopRow, 3);
  struct Case {
    uint16_t key;
    int result, top;
  };
  // The cases run on one list, each from the row the last one left. A key the dialog handles
  // returns 0, even Up at the top where nothing moves; 13 is not handled and returns 1.
  for (Case c : std::vector<Case>{{kIndexKeyNext, 0, 1}, {kIndexKeyDown, 0, 2}, {kIndexKeyPrior, 0, 1},
                                  {kIndexKeyUp, 0, 0}, {kIndexKeyUp, 0, 0}, {13, 1, 0}}) {
    EXPECT_EQ(OnIndexDialogKey(state_, c.key), c.result) << c.key;
    EXPECT_EQ(List().topRow, c.top) << c.key;
  }
  EXPECT_EQ(host_.scrollBar, std::make_pair(static_cast<int>(List().lastTopRow), 0));
}

TEST_F(IndexDialogTest, ScrollRequests) {
  Open(1);
  int page = List().rowsPainted;
  int last = List().lastTopRow;
  // The page-up case starts at row 2 and has to end at 0, which takes a page of at least two rows.
  ASSERT_GT(page, 1);
  struct Case {
    uint16_t code;
    int thumb, top;
  };
  const std::vector<Case> cases = {
      {kIndexScrollLineDown, 0, 1},   {kIndexScrollPageDown, 0, std::min(last, 1 + page)},
      {kIndexScrollTop, 0, 0},        {kIndexScrollBottom, 0, 1},
      {kIndexScrollThumbTrack, 3, 3}, {kIndexScrollThumbPosition, 2, 2},
      {kIndexScrollPageUp, 0, 0},     {kIndexScrollLineUp, 0, 0},
      {8, 5, 0},
  };
  for (const Case& c : cases) {
    OnIndexDialogScroll(state_, c.code, c.thumb);
    EXPECT_EQ(List().topRow, c.top) << c.code;
    EXPECT_EQ(host_.scrollBar.second, c.top) << c.code;
  }
}

TEST_F(IndexDialogTest, OpensOnTheLessonsBranchAndKeepsItAcrossASize) {
  // A layout starts again from the data's own bits, which hide this lesson, so the dialog has to
  // show its row again after each size.
  Open(100);  // in a collapsed month
  int row = RowOf(100);
  ASSERT_GE(row, 0);
  OnIndexDialogScroll(state_, kIndexScrollThumbPosition, 4);
  OnIndexDialogSize(state_, 180, 300);
  EXPECT_GE(RowOf(100), 0) << "shown after the new layout";
  OnIndexDialogSize(state_, 240, 2000);
  EXPECT_EQ(List().lastTopRow, 0);
  EXPECT_EQ(List().topRow, 0) << "all rows fit: back to the top";
  EXPECT_EQ(host_.scrollBar, std::make_pair(0, 0));
}

}  // namespace
