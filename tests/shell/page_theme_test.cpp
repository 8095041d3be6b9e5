// SPDX-License-Identifier: GPL-3.0-or-later
// View > Page and View > Theme: presets stored and shown, defaults at the
// first start, and the old NightMode value kept in its meaning.
#include <cstring>

#include "shell/commands.h"
#include "shell/page_settings.h"
#include "shell/themes.h"
#include "shell_fixture.h"

namespace dovrel {

namespace {

// Sends the page and theme commands and follows each choice through the view or the host, the
// check mark in the menu, the stored value and, for the page presets, the next start. Settings are
// cleared before each window opens, so that one case does not feed the next. The geometry tests
// use a window 1000 pixels wide, which leaves margins beside the default column. ShownTheme is
// also tested alone, on a bare AppState, to show which setting wins.
class PageAndTheme : public ShellTest {
 protected:
  // Must run before Open, so that the window starts from the page defaults and not from the plain
  // page or from values an earlier window stored.
  void FreshStore() {
    plainPage_ = false;
    ForgetSettings();
  }
  bool Checked(uint16_t command) { return Host().commands[command].checked; }
};

TEST_F(PageAndTheme, AFirstStartShowsACentredColumnWithMargins) {
  FreshStore();
  width_ = 1000;
  height_ = 600;
  Open();
  EXPECT_EQ(View().width, kDefaultColumnWidth * 8) << "70 characters of 8 pixels on the test surface";
  // The column takes 70 * 8 = 560 pixels, which leaves 440, so the text starts at 220.
  EXPECT_EQ(View().left, (1000 - View().width) / 2);
  EXPECT_GT(View().top, 0);
  EXPECT_EQ(View().top + View().height, 600 - View().top);
  for (uint16_t c : {kCommandMarginsNormal, kCommandColumnNormal, kCommandSpacing100}) EXPECT_TRUE(Checked(c)) << c;
  EXPECT_FALSE(Checked(kCommandMarginsNone));
  Close();
  EXPECT_FALSE(Stored(u"PageMargin")) << "a default never chosen stays unwritten";
}

TEST_F(PageAndTheme, EachPresetIsStoredShownAndComesBack) {
  const struct {
    uint16_t command;
    const char16_t* setting;
    uint32_t value;
  } cases[] = {
      {kCommandMarginsNone, u"PageMargin", 0},    {kCommandMarginsWide, u"PageMargin", 200},
      {kCommandColumnNarrow, u"ColumnWidth", 50}, {kCommandColumnNone, u"ColumnWidth", 0},
      {kCommandSpacing130, u"LineSpacing", 130},  {kCommandSpacing150, u"LineSpacing", 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    FreshStore();
    width_ = 1000;
    OpenOn(LongestLesson());
    // Leaves the first row, so that the preset is applied to a page in the middle of the lesson.
    PressKey(Key::kPageDown);
    // A copy, since the command changes the frame inside the view.
    PageFrame before = View().frame;
    EXPECT_TRUE(Command(c.command));
    EXPECT_TRUE(Checked(c.command));
    EXPECT_NE(std::memcmp(&before, &View().frame, sizeof before), 0) << "the view takes the new frame";
    Close();
    // A preset of 0, such as no margins, must be written too; left out, it would come back as the
    // default at the next start.
    ASSERT_TRUE(Stored(c.setting));
    EXPECT_EQ(Stored(c.setting)->bytes, NumberBytes(c.value));
    Open();
    EXPECT_TRUE(Checked(c.command)) << "the next start shows it";
  }
}

TEST_F(PageAndTheme, StoredValuesOutOfRangeAreHeldToIt) {
  FreshStore();
  StoreNumber(u"LineSpacing", 100000);
  StoreNumber(u"PageMargin", 0xFFFFFFFF);  // -1 reads as never stored
  StoreNumber(u"ColumnWidth", 5000);
  Open();
  // Held to the upper limits: 100000 becomes 300 and, below, a column of 5000 becomes 1000. The
  // margin of -1 is not held to 0 but replaced by the default.
  EXPECT_EQ(View().frame.lineSpacing, 300);
  EXPECT_EQ(View().frame.marginPercent, kDefaultPageMargin);
  EXPECT_EQ(View().frame.columnCharacters, 1000);
}

// The margins are the page's: a tap there pages as a tap on the text does.
TEST_F(PageAndTheme, ATapInTheMarginPagesTheColumn) {
  FreshStore();
  width_ = 1000;
  OpenOn(LongestLesson());
  // Makes sure that x = 10 lies in the margin and not on the text.
  ASSERT_GT(View().left, 100);
  // A tap near the bottom pages forward by the painted rows less one; the one near the top, in the
  // opposite margin, pages back to row 0.
  Tap(10, height_ - 5);
  int page = View().topRow;
  EXPECT_EQ(page, View().paintedRows - 1);
  Tap(width_ - 10, 5);
  EXPECT_EQ(View().topRow, 0);
}

TEST_F(PageAndTheme, TheThemeShownByChoiceStoredValuesAndDesktop) {
  // A stored theme wins over the rest. Without one, a stored night mode decides, and without that
  // the desktop does. Following the desktop is itself a stored theme, so there a night mode of 0
  // does not keep a dark desktop from showing night.
  const struct {
    int32_t theme, nightMode, desktopDark;
    ColourTheme shown;
  } cases[] = {
      {kComfortNotStored, kComfortNotStored, 0, ColourTheme::kDay},
      {kComfortNotStored, kComfortNotStored, 1, ColourTheme::kNight},
      {kComfortNotStored, 1, 0, ColourTheme::kNight},
      {kComfortNotStored, 0, 1, ColourTheme::kDay},
      {kThemeSepia, 1, 1, ColourTheme::kSepia},
      {kThemeFollowDesktop, 0, 1, ColourTheme::kNight},
      {kThemeDay, 1, 1, ColourTheme::kDay},
  };
  for (const auto& c : cases) {
    AppState app{};
    app.theme = c.theme;
    app.nightMode = c.nightMode;
    app.desktopDark = c.desktopDark;
    EXPECT_EQ(ShownTheme(app), c.shown) << c.theme << " " << c.nightMode << " " << c.desktopDark;
  }
}

TEST_F(PageAndTheme, AThemeChosenIsShownStoredAndNightModeSaysWhetherItIsNight) {
  // NightMode is written along with Theme and is 1 for night alone; sepia therefore stores 0, the
  // same as day.
  const struct {
    uint16_t command;
    ColourTheme shown;
    uint32_t theme, nightMode;
  } cases[] = {{kCommandThemeSepia, ColourTheme::kSepia, 1, 0},
               {kCommandThemeNight, ColourTheme::kNight, 2, 1},
               {kCommandThemeDay, ColourTheme::kDay, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    ForgetSettings();
    Open();
    EXPECT_TRUE(Command(c.command));
    EXPECT_EQ(Host().themes.back(), c.shown);
    EXPECT_TRUE(Checked(c.command));
    EXPECT_EQ(Checked(kCommandNightMode), c.shown == ColourTheme::kNight);
    Close();
    EXPECT_EQ(Stored(u"Theme")->bytes, NumberBytes(c.theme));
    EXPECT_EQ(Stored(u"NightMode")->bytes, NumberBytes(c.nightMode));
  }
  // Night Mode from sepia goes to night, and from night back to the day.
  Open();
  Command(kCommandThemeSepia);
  Command(kCommandNightMode);
  EXPECT_EQ(Host().themes.back(), ColourTheme::kNight);
  Command(kCommandNightMode);
  EXPECT_EQ(Host().themes.back(), ColourTheme::kDay);
}

}  // namespace

}  // namespace dovrel
