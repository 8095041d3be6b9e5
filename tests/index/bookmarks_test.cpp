// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/bookmarks.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace dovrel {

namespace {

class Bookmarks : public ::testing::Test {
 protected:
  struct Question {
    std::u16string text, caption;
    QuestionButtons buttons;
  };
  void SetUp() override { SetDefaultAppState(app); }
  void Toggle(bool isBookmarked) {
    auto ask = [this](std::u16string_view text, std::u16string_view caption, QuestionButtons buttons) {
      asked.push_back({std::u16string(text), std::u16string(caption), buttons});
      Answer answer = answers.empty() ? Answer::kYes : answers.front();
      if (!answers.empty()) answers.pop_front();
      return answer;
    };
    ToggleBookmark(app, isBookmarked, ask);
  }
  void Mark(uint16_t lesson) {
    app.currentLesson = lesson;
    AddBookmark(app);
  }
  AppState app;
  std::vector<Question> asked;
  std::deque<Answer> answers;
};

TEST_F(Bookmarks, AddsInOrderOnceEach) {
  Mark(12);
  Mark(3);
  Mark(12);
  EXPECT_EQ(app.bookmarks, (std::vector<uint16_t>{12, 3}));
}

TEST_F(Bookmarks, QueryWithoutListOrLessonIsZero) {
  app.currentLesson = 7;
  EXPECT_FALSE(IsLessonBookmarked(app));
  Mark(7);
  EXPECT_TRUE(IsLessonBookmarked(app));
  app.currentLesson = 0;
  EXPECT_FALSE(IsLessonBookmarked(app));
}

TEST_F(Bookmarks, RemovingKeepsOthersInOrder) {
  for (uint16_t n : {5, 9, 2}) Mark(n);
  app.currentLesson = 9;
  RemoveBookmark(app);
  EXPECT_EQ(app.bookmarks, (std::vector<uint16_t>{5, 2}));
  app.currentLesson = 5;
  RemoveBookmark(app);
  app.currentLesson = 2;
  RemoveBookmark(app);
  EXPECT_TRUE(app.bookmarks.empty());
  Mark(4);
  EXPECT_EQ(app.bookmarks, (std::vector<uint16_t>{4}));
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
  Toggle(true);
  EXPECT_TRUE(app.bookmarks.empty());
}

struct AnswerCase {
  Answer answer;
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
  EXPECT_EQ(box.buttons, QuestionButtons::kYesNoCancel);
  EXPECT_EQ(IsLessonBookmarked(app), !c.removed);

  app.currentLesson = 8;
  answers = {Answer::kYes};
  Toggle(true);
  EXPECT_EQ(asked.size(), c.asksAgain ? 2u : 1u);
  EXPECT_FALSE(IsLessonBookmarked(app));
}

INSTANTIATE_TEST_SUITE_P(Answers, BookmarkQuestion,
                         ::testing::Values(AnswerCase{Answer::kYes, true, true}, AnswerCase{Answer::kNo, false, true},
                                           AnswerCase{Answer::kCancel, true, false}));

TEST_F(Bookmarks, AddingWhenAlreadyMarkedAsksNothing) {
  Mark(10);
  Toggle(false);
  EXPECT_EQ(app.bookmarks, (std::vector<uint16_t>{10}));
  EXPECT_TRUE(asked.empty());
}

}  // namespace

}  // namespace dovrel
