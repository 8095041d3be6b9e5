// SPDX-License-Identifier: GPL-3.0-or-later
// The Font command, the first-run font dialog, About and Check For Updates.
#include "dialogs/update_check.h"
#include "shell/font_choice.h"
#include "tests/shell/shell_fixture.h"
#include "view/line_parts.h"

namespace dovrel {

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
  void EndFontDialog(FontDialogEnd end, int size) {
    Host().fontDialog = [end, size](FontDescription& font) {
      font.size = size;
      font.fontBase = 1488;
      return end;
    };
  }
};

TEST_F(FontChoice, OkAppliesTheFontAtOnceAndKeepsTheTextAtTheTop) {
  OpenOn(LongestLesson());
  PressKey(Key::kPageDown);
  PressKey(Key::kPageDown);
  int offset = TopOffset();
  int repaints = Host().repaints;
  EndFontDialog(FontDialogEnd::kOk, 28);
  EXPECT_TRUE(Command(kCommandFont));
  ASSERT_EQ(Host().fontDialogs.size(), 1u);
  EXPECT_EQ(View().font.size, 28);
  EXPECT_GT(Host().repaints, repaints);
  EXPECT_TRUE(TopShows(offset));  // rows that move with the font: tests/dialogs_qt
  EXPECT_EQ(Host().scrollBar.position, View().topRow);
}

TEST_F(FontChoice, CancelLeavesTheViewAlone) {
  OpenOn(LongestLesson());
  PressKey(Key::kPageDown);
  int row = View().topRow;
  int repaints = Host().repaints;
  FontDescription before = View().font;
  EndFontDialog(FontDialogEnd::kCancelled, 28);
  EXPECT_TRUE(Command(kCommandFont));
  EXPECT_EQ(View().font.size, before.size);
  EXPECT_EQ(View().topRow, row);
  EXPECT_EQ(Host().repaints, repaints);
}

TEST_F(FontChoice, TheFirstRunAsksOnlyWithoutAFaceAndAppliesWhateverClosedIt) {
  for (FontDialogEnd end : {FontDialogEnd::kOk, FontDialogEnd::kCancelled}) {
    SCOPED_TRACE(end == FontDialogEnd::kOk);
    ForgetSettings();
    Open();
    ASSERT_EQ(app_.font.faceName[0], 0);
    EndFontDialog(end, 20);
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

}  // namespace dovrel
