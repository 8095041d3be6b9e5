// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "shell/commands.h"
#include "tests/shell/shell_fixture.h"

namespace dovrel {

namespace {

using IndexCommand = ShellTest;

// Both commands open the contents on the current lesson; a lesson picked
// there, other than the one shown, is opened as picked by hand.
TEST_F(IndexCommand, OpensThePickedLessonAsPickedByHand) {
  for (uint16_t command : {kCommandIndex, kCommandChooseArticle}) {
    SCOPED_TRACE(command);
    Open();
    uint16_t today = app_.currentLesson;
    uint16_t picked = today == 37 ? 38 : 37;
    EXPECT_FALSE(app_.flags & kFlagChosenByHand);
    EXPECT_TRUE(Host().commands[command].enabled);

    Host().indexAnswers = {std::nullopt, today};  // Cancel, then OK
    EXPECT_TRUE(Command(command));
    EXPECT_TRUE(Command(command));
    EXPECT_EQ(app_.currentLesson, today);
    EXPECT_FALSE(app_.flags & kFlagChosenByHand) << "Cancel and OK open nothing";

    Host().indexAnswers = {picked};
    Command(command);
    EXPECT_EQ(Host().indexOpenedOn, (std::vector<uint16_t>{today, today, today}));
    EXPECT_EQ(app_.currentLesson, picked);
    EXPECT_TRUE(app_.flags & kFlagChosenByHand);
    EXPECT_EQ(View().topRow, 0);
    Close();
    EXPECT_EQ(Stored(u"Lesson")->bytes, NumberBytes(picked));
    ForgetSettings();
  }
}

}  // namespace

}  // namespace dovrel
