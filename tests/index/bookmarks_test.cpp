// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/bookmarks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace {

class Bookmarks : public ::testing::Test {
 protected:
  struct Question {
    std::u16string text, caption;
    unsigned style;
  };
  void SetUp() override { SetDefaultAppState(app); }
  void Toggle(int isBookmarked) {
    ToggleBookmark(app, isBookmarked, [this](std::u16string_view text, std::u16string_view caption, unsigned style) {
      asked.push_back({std::u16string(text), std::u16string(caption), style});
      int answer = answers.empty() ? kAnswerYes : answers.front();
      if (!answers.empty()) answers.pop_front();
      return answer;
    });
  }
  void Mark(uint16_t lesson) {
    app.currentLesson = lesson;
    AddBookmark(app);
  }
  // As the store keeps them, with the closing 0.
  std::vector<uint16_t> Entries() const {
    std::vector<uint16_t> out = app.bookmarks;
    out.push_back(0);
    return out;
  }
  AppState app;
  std::vector<Question> asked;
  std::deque<int> answers;
};

TEST_F(Bookmarks, AddsInOrderOnceEachWithClosingZero) {
  Mark(12);
  Mark(3);
  Mark(12);
  EXPECT_EQ(Entries(), (std::vector<uint16_t>{12, 3, 0}));
  EXPECT_EQ(app.bookmarks.size(), 2u);
}

TEST_F(Bookmarks, QueryWithoutListOrLessonIsZero) {
  app.currentLesson = 7;
  EXPECT_EQ(IsLessonBookmarked(app), 0);
  Mark(7);
  EXPECT_EQ(IsLessonBookmarked(app), 1);
  app.currentLesson = 0;
  EXPECT_EQ(IsLessonBookmarked(app), 0);
}

TEST_F(Bookmarks, RemovingKeepsOthersInOrder) {
  for (uint16_t n : {5, 9, 2}) Mark(n);
  app.currentLesson = 9;
  RemoveBookmark(app);
  EXPECT_EQ(Entries(), (std::vector<uint16_t>{5, 2, 0}));
  app.currentLesson = 5;
  RemoveBookmark(app);
  app.currentLesson = 2;
  RemoveBookmark(app);
  EXPECT_EQ(Entries(), (std::vector<uint16_t>{0}));
  Mark(4);
  EXPECT_EQ(Entries(), (std::vector<uint16_t>{4, 0}));
}

TEST_F(Bookmarks, AFullListStaysAsItIs) {
  // The largest count a stored value can give, none of them the lesson.
  app.bookmarks.assign(UINT16_MAX, 1000);
  Mark(7);
  EXPECT_EQ(app.bookmarks, std::vector<uint16_t>(UINT16_MAX, 1000));
}

TEST_F(Bookmarks, RemovingWithoutListDoesNothing) {
  app.currentLesson = 3;
  RemoveBookmark(app);
  Toggle(1);
  EXPECT_TRUE(app.bookmarks.empty());
}

struct AnswerCase {
  int answer;
  bool removed;
  bool asksAgain;
};

class BookmarkQuestion : public Bookmarks, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(BookmarkQuestion, AnswerDecidesRemovalAndLaterQuestions) {
  const AnswerCase& c = GetParam();
  Mark(8);
  Mark(6);
  answers = {c.answer};
  Toggle(IsLessonBookmarked(app));
  ASSERT_EQ(asked.size(), 1u);
  const Question& box = asked[0];
  EXPECT_EQ(box.text, u"Remove Bookmark?\n\nCancel - Don't ask again");
  EXPECT_EQ(box.caption, u"Bookmark");
  EXPECT_EQ(box.style, static_cast<unsigned>(kMessageBoxYesNoCancel));
  EXPECT_EQ(IsLessonBookmarked(app), c.removed ? 0 : 1);

  app.currentLesson = 8;
  answers = {kAnswerYes};
  Toggle(1);
  EXPECT_EQ(asked.size(), c.asksAgain ? 2u : 1u);
  EXPECT_EQ(IsLessonBookmarked(app), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, BookmarkQuestion,
                         ::testing::Values(AnswerCase{kAnswerYes, true, true}, AnswerCase{kAnswerNo, false, true},
                                           AnswerCase{kAnswerCancel, true, false}));

TEST_F(Bookmarks, AddingWhenAlreadyMarkedAsksNothing) {
  Mark(10);
  Toggle(0);
  EXPECT_EQ(Entries(), (std::vector<uint16_t>{10, 0}));
  EXPECT_TRUE(asked.empty());
}

}  // namespace
