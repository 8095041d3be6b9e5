// SPDX-License-Identifier: GPL-3.0-or-later
// Go > Day Begins at Nightfall and the window's title for the day it makes today.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <hdate.h>

#include <memory>

#include "calendar/nightfall.h"
#include "desktop/nightfall_dialog.h"
#include "desktop/reader_window.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/commands.h"
#include "shell/navigation.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/fixed_local_date.h"
#include "tests/support/memory_settings_file.h"

namespace dovrel {

namespace {

// 18 December 2026 (8 Tevet 5787, lesson 63) at 20:00 on a clock at UTC.
class PinnedEvening : public ::testing::Test {
 protected:
  // The time is in minutes after midnight, so 20 * 60 is 20:00. Both pins come before any dialog
  // or window asks what day it is.
  void SetUp() override {
    PinLocalDate(LocalDate{2026, 12, 18});
    PinLocalTime(20 * 60);
  }
  // The pinned time outlives the fixture, so noon is set for whatever test runs next.
  void TearDown() override { PinLocalTime(12 * 60); }
};

using NightfallDialogTest = PinnedEvening;

TEST_F(NightfallDialogTest, TellsTheSunsetAndTodayAndGivesBackWhatItShows) {
  NightfallDialog dialog(kFirstDayStart, nullptr);
  EXPECT_FALSE(dialog.Nightfall()->isChecked());
  EXPECT_FALSE(dialog.Place()->isEnabled());
  EXPECT_FALSE(dialog.Hour()->isEnabled());
  EXPECT_EQ(dialog.Today()->text(), "Now today is 8 Tevet 5787: lesson 63.");

  // With no place chosen, the fixed hour of 18:00 decides. At 20:00 it has passed, so the day
  // moves from 8 to 9 Tevet and the lesson from 63 to 64.
  dialog.Nightfall()->setChecked(true);
  EXPECT_TRUE(dialog.Place()->isEnabled());
  EXPECT_EQ(dialog.Today()->text(), "Now, after nightfall, today is 9 Tevet 5787: lesson 64.") << "after 18:00";
  dialog.Place()->setChecked(true);
  dialog.Latitude()->setValue(40.7128);
  dialog.Longitude()->setValue(-74.006);
  // The entry is found by its data, the offset in minutes: -300 is five hours behind UTC.
  dialog.TimeZone()->setCurrentIndex(dialog.TimeZone()->findData(-300));
  int sunrise = 0, sunset = 0;
  // libhdate gives minutes after midnight UTC, and the zone's offset turns them into local time. A
  // sunset at 21:30 UTC would be 1290; less 300 that is 990, shown as 16:30.
  hdate_get_utc_sun_time(18, 12, 2026, 40.7128, -74.006, &sunrise, &sunset);
  sunset -= 300;
  EXPECT_EQ(dialog.Sunset()->text(), QStringLiteral("Sunset there today: %1:%2 (UTC\u221205:00)")
                                         .arg(sunset / 60, 2, 10, QChar('0'))
                                         .arg(sunset % 60, 2, 10, QChar('0')));
  // 20:00 UTC is 15:00 at an offset of -300, which is before sunset, so the day goes back to 8
  // Tevet although the fixed hour has passed in UTC.
  EXPECT_EQ(dialog.Today()->text(), "Now today is 8 Tevet 5787: lesson 63.") << "15:00 in New York";
  DayStart chosen = dialog.Chosen();
  EXPECT_EQ(chosen.nightfall, 1);
  EXPECT_EQ(chosen.usePlace, 1);
  // Degrees are kept as whole ten-thousandths: 40.7128 becomes 407128. The hour below stays 18
  // even while the place decides.
  EXPECT_EQ(chosen.latitude, 407128);
  EXPECT_EQ(chosen.longitude, -740060);
  EXPECT_EQ(chosen.timeZone, -300);
  EXPECT_EQ(chosen.hour, 18);

  dialog.Latitude()->setValue(69.6492);  // Tromso in its polar night
  EXPECT_TRUE(dialog.Sunset()->text().startsWith("The sun does not set there today"));
  // 69.6492 has no exact binary form, so its product with 10000 may fall just under 696492, and
  // cutting it would then give 696491.
  EXPECT_EQ(dialog.Chosen().latitude, 696492) << "rounded, not cut";
}

// 123 minutes are 2 hours and 3 minutes. The entry has to exist, or opening the dialog and taking
// its answer would change the stored zone.
TEST_F(NightfallDialogTest, AStoredTimeZoneOffTheQuarterHoursKeepsItsOwnEntry) {
  DayStart start = kFirstDayStart;
  start.timeZone = 123;
  NightfallDialog dialog(start, nullptr);
  EXPECT_EQ(dialog.TimeZone()->currentText(), "UTC+02:03");
  EXPECT_EQ(dialog.Chosen().timeZone, 123);
}

class NightfallWindowTest : public PinnedEvening {
 protected:
  void SetUp() override {
    PinnedEvening::SetUp();
    SetResourceTable(BuiltInResources());
    // The setting has to be in the store, and the clock pinned, before startup picks the lesson
    // for today.
    settings_.store.SetNumber(u"Nightfall", 1);
    app_ = BeginStartup(settings_.store, StartOn::kRememberedLesson);
    LoadStartupSettings(app_);
    window_ = std::make_unique<ReaderWindow>(app_);
    window_->resize(480, 360);
    window_->Create();
  }
  void TearDown() override {
    // The window goes first, while app_ and the pinned evening it was made with still stand.
    OnDestroy(app_, *window_);
    window_.reset();
    PinnedEvening::TearDown();
  }
  InstalledMemoryFile settings_;
  AppState app_;
  std::unique_ptr<ReaderWindow> window_;
};

TEST_F(NightfallWindowTest, TheTitleSaysWhenTodaysLessonIsTheOneNightfallBrought) {
  EXPECT_EQ(app_.currentLesson, 64);
  EXPECT_TRUE(window_->windowTitle().endsWith(" (from nightfall) - Dovrel")) << window_->windowTitle().toStdString();
  // Lesson 65 is not today's, so the mark goes; stepping back to 64 brings it again. The title
  // depends on the lesson shown and not on how it was reached.
  StepLesson(app_, *window_, 1);
  EXPECT_FALSE(window_->windowTitle().contains("nightfall"));
  StepLesson(app_, *window_, -1);
  EXPECT_TRUE(window_->windowTitle().contains("(from nightfall)"));
  PinLocalTime(17 * 60);  // the clock before the hour: lesson 64 is tomorrow's again
  // Pinning the clock sends the window nothing; the repaint is what makes the title look at the
  // time again.
  window_->RepaintNow();
  EXPECT_FALSE(window_->windowTitle().contains("nightfall"));
}

}  // namespace

}  // namespace dovrel
