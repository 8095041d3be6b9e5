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
    QuestionButtons buttons;
  };
  void SetUp() override { SetDefaultAppState(app); }
  void TearDown() override { std::free(app.bookmarkList); }
  void Toggle(int isBookmarked) {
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
  std::vector<uint16_t> Entries() const {
    std::vector<uint16_t> out;
    if (app.bookmarkList)
      for (uint16_t i = 0; i <= app.bookmarkCount; ++i) out.push_back(app.bookmarkList[i]);
    return out;
  }
  AppState app;
  std::vector<Question> asked;
  std::deque<Answer> answers;
};

TEST_F(Bookmarks, AddsInOrderOnceEachWithClosingZero) {
  Mark(12);
  Mark(3);
  Mark(12);
  EXPECT_EQ(Entries(), (std::vector<uint16_t>{12, 3, 0}));
  EXPECT_EQ(app.bookmarkCount, 2);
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
  EXPECT_NE(app.bookmarkList, nullptr);
  Mark(4);
  EXPECT_EQ(Entries(), (std::vector<uint16_t>{4, 0}));
}

TEST_F(Bookmarks, AFullListStaysAsItIs) {
  // The largest count a stored value can give, none of them the lesson.
  app.bookmarkList = static_cast<uint16_t*>(std::malloc((UINT16_MAX + 1u) * sizeof(uint16_t)));
  ASSERT_NE(app.bookmarkList, nullptr);
  for (uint32_t i = 0; i < UINT16_MAX; ++i) app.bookmarkList[i] = 1000;
  app.bookmarkList[UINT16_MAX] = 0;
  app.bookmarkCount = UINT16_MAX;
  Mark(7);
  EXPECT_EQ(app.bookmarkCount, UINT16_MAX);
  EXPECT_EQ(app.bookmarkList[0], 1000);
  EXPECT_EQ(app.bookmarkList[UINT16_MAX], 0);
}

TEST_F(Bookmarks, RemovingWithoutListDoesNothing) {
  app.currentLesson = 3;
  RemoveBookmark(app);
  Toggle(1);
  EXPECT_EQ(app.bookmarkList, nullptr);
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
  EXPECT_EQ(IsLessonBookmarked(app), c.removed ? 0 : 1);

  app.currentLesson = 8;
  answers = {Answer::kYes};
  Toggle(1);
  EXPECT_EQ(asked.size(), c.asksAgain ? 2u : 1u);
  EXPECT_EQ(IsLessonBookmarked(app), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, BookmarkQuestion,
                         ::testing::Values(AnswerCase{Answer::kYes, true, true}, AnswerCase{Answer::kNo, false, true},
                                           AnswerCase{Answer::kCancel, true, false}));

TEST_F(Bookmarks, AddingWhenAlreadyMarkedAsksNothing) {
  Mark(10);
  Toggle(0);
  EXPECT_EQ(Entries(), (std::vector<uint16_t>{10, 0}));
  EXPECT_TRUE(asked.empty());
}

}  // namespace
