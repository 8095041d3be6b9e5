// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "state/app_state.h"

namespace dovrel {

// Pins the flags, the font base and lesson 0 that SetDefaultAppState gives a fresh state.
TEST(AppState, DefaultsMatchFreshStart) {
  AppState s;
  SetDefaultAppState(s);
  EXPECT_EQ(s.flags, 0xd1140040u);
  EXPECT_EQ(s.font.fontBase, 1488);
  EXPECT_EQ(s.currentLesson, 0);
}

}  // namespace dovrel
