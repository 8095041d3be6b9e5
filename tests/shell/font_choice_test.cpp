// SPDX-License-Identifier: GPL-3.0-or-later
// The Font command, the first-run font dialog, About and Check For Updates.
#include "dialogs/update_check.h"
#include "shell/font_choice.h"
#include "tests/shell/shell_fixture.h"
#include "view/line_parts.h"

namespace {

class FontChoice : public ShellTest {
 protected:
  // The first text offset of the line at the top of the page.
  int TopOffset() { return FindFirstVisible(&View()).line->textOffset; }
  // True when the line at the top of the page shows `offset`.
  bool TopShows(int offset) {
    const ViewLine* line = FindFirstVisible(&View()).line;
    return line->textOffset <= offset && offset <= LineEnd(View().text, *line);
  }
  void Answer(int result, int size) {
    Host().fontDialog = [result, size](FontDescription& font) {
      font.size = size;
      font.fontBase = 1488;
      return result;
    };
  }
};

TEST_F(FontChoice, OkAppliesTheFontAtOnceAndKeepsTheTextAtTheTop) {
  OpenOn(LongestLesson());
  Key(kKeyNext);
  Key(kKeyNext);
  int offset = TopOffset();
  int repaints = Host().repaints;
  Answer(1, 28);
  EXPECT_TRUE(Command(kCommandFont));
  ASSERT_EQ(Host().fontDialogs.size(), 1u);
  EXPECT_EQ(View().font.size, 28);
  EXPECT_GT(Host().repaints, repaints);
  EXPECT_TRUE(TopShows(offset));  // rows that move with the font: tests/dialogs_qt
  EXPECT_EQ(Host().scrollBar.position, View().topRow);
}

TEST_F(FontChoice, CancelLeavesTheViewAlone) {
  OpenOn(LongestLesson());
  Key(kKeyNext);
  int row = View().topRow;
  int repaints = Host().repaints;
  FontDescription before = View().font;
  Answer(2, 28);
  EXPECT_TRUE(Command(kCommandFont));
  EXPECT_EQ(View().font.size, before.size);
  EXPECT_EQ(View().topRow, row);
  EXPECT_EQ(Host().repaints, repaints);
}

TEST_F(FontChoice, TheFirstRunAsksOnlyWithoutAFaceAndAppliesWhateverClosedIt) {
  for (int result : {1, 2}) {
    SCOPED_TRACE(result);
    ForgetSettings();
    Open();
    ASSERT_EQ(app_.font.faceName[0], 0);
    Answer(result, 20);
    OfferFontOnFirstRun(app_, Host());
    EXPECT_EQ(Host().fontDialogs.size(), 1u);
    EXPECT_EQ(View().font.size, 20);
  }
  app_.font.faceName[0] = u'X';
  OfferFontOnFirstRun(app_, Host());
  EXPECT_EQ(Host().fontDialogs.size(), 1u);
}

TEST_F(FontChoice, AboutOpensTheBoxAndCheckForUpdatesHandsOverTheAddress) {
  Open();
  EXPECT_TRUE(Command(kCommandAbout));
  EXPECT_EQ(Host().aboutBoxes, 1);
  EXPECT_TRUE(Command(kCommandCheckForUpdates));
  EXPECT_EQ(Host().addresses, std::vector<std::string>{UpdateAddress()});
}

}  // namespace
